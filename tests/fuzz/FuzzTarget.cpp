// One libFuzzer target; HV_FUZZ_RUN names the harness function it drives.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hv::fuzz::HV_FUZZ_RUN(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
