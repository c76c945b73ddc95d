// The fuzz inputs kept in the repository, through the harness of the fuzz
// targets: the seeds, every input that once found a fault, and damaged copies
// of the seed documents (cut short, bits flipped) made here, the same every run.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Harness.h"

namespace fs = std::filesystem;
using hv::fuzz::Target;

namespace {

// Longer than this for one input fails the run, naming the input.
constexpr auto kLimit = std::chrono::seconds(5);

class Watchdog {
public:
    Watchdog() : m_thread([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void Run(const Target& target, const std::string& name, const std::string& input) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_name = std::string(target.name) + ": " + name;
            m_start = std::chrono::steady_clock::now();
            m_busy = true;
        }
        target.run(input);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_busy = false;
        ++m_count;
    }
    int Count() const { return m_count; }

private:
    void Watch() {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
            if (m_busy && std::chrono::steady_clock::now() - m_start > kLimit) {
                std::fprintf(stderr, "fuzz replay: %s takes more than %lld s\n", m_name.c_str(),
                             static_cast<long long>(kLimit.count()));
                std::abort();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false, m_busy = false;
    std::string m_name;
    std::chrono::steady_clock::time_point m_start;
    int m_count = 0;
    std::thread m_thread;
};

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files of a folder in name order (none when it does not exist).
std::vector<fs::path> Files(const fs::path& dir) {
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

const fs::path kInputs = HV_FUZZ_INPUTS;

}  // namespace

TEST(FuzzReplay, SeedsAndRegressions) {
    Watchdog watchdog;
    for (const Target& target : hv::fuzz::kTargets) {
        const std::vector<fs::path> seeds = Files(kInputs / "seeds" / target.name);
        EXPECT_FALSE(seeds.empty()) << "no seeds for " << target.name;
        for (const fs::path& f : seeds) watchdog.Run(target, f.string(), Slurp(f));
        for (const fs::path& f : Files(kInputs / "regressions" / target.name)) watchdog.Run(target, f.string(), Slurp(f));
    }
}

// Damaged documents: every seed document cut at evenly spread lengths, and
// with single bits flipped at positions drawn from a fixed sequence.
TEST(FuzzReplay, DamagedSeedDocuments) {
    Watchdog watchdog;
    for (const Target& target : hv::fuzz::kTargets) {
        const std::string kind = target.name;
        if (kind != "xtf" && kind != "plf" && kind != "dcf") continue;
        std::uint64_t state = 0x9E3779B97F4A7C15ull;
        for (const fs::path& f : Files(kInputs / "seeds" / kind)) {
            const std::string doc = Slurp(f);
            const std::size_t step = std::max<std::size_t>(1, doc.size() / 24);
            for (std::size_t n = 0; n < doc.size(); n += step)
                watchdog.Run(target, f.filename().string() + " cut at " + std::to_string(n), doc.substr(0, n));
            for (int k = 0; k < 32 && !doc.empty(); ++k) {
                state = state * 6364136223846793005ull + 1442695040888963407ull;
                const std::size_t at = static_cast<std::size_t>(state >> 33) % doc.size();
                const int bit = static_cast<int>((state >> 20) & 7);
                std::string damaged = doc;
                damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
                watchdog.Run(target, f.filename().string() + " bit " + std::to_string(bit) + " of byte " +
                                         std::to_string(at) + " flipped", damaged);
            }
        }
    }
    EXPECT_GE(watchdog.Count(), 300);
}
