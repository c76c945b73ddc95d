#pragma once
// Whole-file reads and safe writes.
#include <string>

namespace hv {

// Reads a whole file; false with a message in err when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& out, std::string& err);
// Writes bytes to a temporary file beside the target and renames it over the
// target, so a failed write never destroys the old file. False with err.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string& err);

}  // namespace hv
