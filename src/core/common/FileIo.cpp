#include "common/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hv {

namespace {
// The reasons a user meets most, in the program's language; others as the system words them.
std::string ErrorText(int code) {
    switch (code) {
    case ENOENT: return "文件或文件夹不存在";
    case EACCES:
    case EPERM: return "没有访问权限";
    case EISDIR: return "这是一个文件夹";
    case ENOTDIR: return "路径中的某一部分不是文件夹";
    case ENOSPC: return "磁盘空间不足";
    case EROFS: return "文件系统是只读的";
    case ENAMETOOLONG: return "文件名太长";
    case EDQUOT: return "超出磁盘配额";
    case EIO: return "输入输出错误";
    default: return std::strerror(code);
    }
}
}  // namespace

Checked<std::string> ReadFileBytes(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return Refused<std::string>(ErrorText(errno));
    struct stat st {};
    if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        return Refused<std::string>(ErrorText(EISDIR));
    }
    std::string out;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    const bool bad = std::ferror(f);
    std::fclose(f);
    if (bad) return Refused<std::string>("读取错误");
    return Accepted(std::move(out));
}

Refusal WriteFileAtomic(const std::string& path, const std::string& bytes) {
    std::string tmpl = path + ".XXXXXX";
    int fd = mkstemp(tmpl.data());
    if (fd < 0) return ErrorText(errno);
    // mkstemp creates 0600; documents and reports get the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            const std::string reason = ErrorText(errno);
            ::close(fd);
            ::unlink(tmpl.c_str());
            return reason;
        }
        done += static_cast<std::size_t>(w);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string reason = ErrorText(errno);
        ::unlink(tmpl.c_str());
        return reason;
    }
    if (std::rename(tmpl.c_str(), path.c_str()) != 0) {
        const std::string reason = ErrorText(errno);
        ::unlink(tmpl.c_str());
        return reason;
    }
    return std::nullopt;
}

}  // namespace hv
