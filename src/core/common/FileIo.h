#pragma once
// Whole-file reads and safe writes.
#include <string>

#include "common/Refusal.h"

namespace hv {

// Reads a whole file; refused with the system's reason when it cannot be read.
Checked<std::string> ReadFileBytes(const std::string& path);
// Writes bytes to a temporary file beside the target and renames it over the
// target, so a failed write never destroys the old file. Refused with the reason.
Refusal WriteFileAtomic(const std::string& path, const std::string& bytes);

}  // namespace hv
