#pragma once
// Whole-file reads and safe writes.
#include <cstdint>
#include <string>

#include "common/Refusal.h"

namespace hv {

// No document, report or JSON input comes near this; anything larger is not
// one of ours and is not read into memory.
constexpr std::int64_t kMaxReadBytes = 64 * 1024 * 1024;

// Reads a whole regular file of at most kMaxReadBytes. A folder, a device, a
// pipe or a socket is refused before anything is read (a pipe without a
// writer cannot make the open wait); otherwise refused with the system's reason.
Checked<std::string> ReadFileBytes(const std::string& path);

// Writes bytes to a temporary file beside the target and renames it over the
// target, so a failed write never destroys the old file. A target the user may
// not write (no write permission, or no write bit for its owner, which holds
// for root too) is refused and left as it is, and so is any target in a folder
// that cannot take the temporary file. A replaced file keeps its permission
// bits (and, where the system allows it, its owner and group); a new one gets
// 0666 less the umask. A symbolic link is written through: the file it names
// is replaced in that file's folder and the link stays a link. Refused with
// the reason.
Refusal WriteFileAtomic(const std::string& path, const std::string& bytes);

}  // namespace hv
