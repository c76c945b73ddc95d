#include "common/FileIo.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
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
    case ELOOP: return "符号链接的层数过多";
    default: return std::strerror(code);
    }
}

const char* const kNotRegularRead = "这不是普通文件(而是设备、管道或套接字等),无法读取";
const char* const kNotRegularWrite = "这不是普通文件(而是设备、管道或套接字等),不能覆盖";
const char* const kTooLarge = "文件太大(超过64 MB),不是本程序能读取的文件";
const char* const kReadOnlyFile = "文件是只读的,不能覆盖";
const char* const kReadOnlyFolder = "文件所在的文件夹是只读的,无法保存";

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    // Closes now; the close's own error is the caller's to report.
    int Close() {
        const int r = ::close(m_fd);
        m_fd = -1;
        return r;
    }

private:
    int m_fd;
};

// The folder part of a path, with its slash ("" for a bare name).
std::string DirPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The folder a path lies in, as a path to hand to the system.
std::string FolderOf(const std::string& path) {
    const std::string dir = DirPart(path);
    return dir.empty() ? std::string(".") : dir;
}

// The file a path names once symbolic links in its last part are followed:
// saving through a link replaces the file it names, not the link. A link to
// nothing names the file to be created.
Checked<std::string> FinalTarget(const std::string& path) {
    std::string p = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return Accepted(std::move(p));
        if (hops == 40) return Refused<std::string>(ErrorText(ELOOP));
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(p.c_str(), buf, sizeof buf);
        if (n < 0) return Refused<std::string>(ErrorText(errno));
        if (static_cast<std::size_t>(n) == sizeof buf) return Refused<std::string>(ErrorText(ENAMETOOLONG));
        const std::string target(buf, static_cast<std::size_t>(n));
        p = target.front() == '/' ? target : DirPart(p) + target;
    }
}

// A fresh temporary file beside target, created exclusively with mode (the
// umask applies).
int CreateTemporary(const std::string& target, mode_t mode, std::string& name) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%06x~", static_cast<unsigned>(random() & 0xFFFFFF));
        name = target + suffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

Refusal WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return ErrorText(errno);
        }
        done += static_cast<std::size_t>(w);
    }
    return std::nullopt;
}

}  // namespace

Checked<std::string> ReadFileBytes(const std::string& path) {
    // Non-blocking, so that opening a pipe nobody writes to returns at once;
    // for a regular file the flag changes nothing.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return Refused<std::string>(errno == ENXIO ? kNotRegularRead : ErrorText(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return Refused<std::string>(ErrorText(errno));
    if (S_ISDIR(st.st_mode)) return Refused<std::string>(ErrorText(EISDIR));
    if (!S_ISREG(st.st_mode)) return Refused<std::string>(kNotRegularRead);
    if (st.st_size > kMaxReadBytes) return Refused<std::string>(kTooLarge);

    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Refused<std::string>(ErrorText(errno));
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // a file that grows while it is read
        if (out.size() > static_cast<std::size_t>(kMaxReadBytes)) return Refused<std::string>(kTooLarge);
    }
    return Accepted(std::move(out));
}

Refusal WriteFileAtomic(const std::string& path, const std::string& bytes) {
    const Checked<std::string> resolved = FinalTarget(path);
    if (!resolved) return resolved.refusal;
    const std::string& target = resolved.value;

    // What is replaced must be a regular file that could be written in place.
    // Root passes every permission check, so a file without its owner's write
    // bit is refused outright: whoever made it read-only meant it.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return ErrorText(errno);
    if (exists) {
        if (S_ISDIR(old.st_mode)) return ErrorText(EISDIR);
        if (!S_ISREG(old.st_mode)) return std::string(kNotRegularWrite);
        if (!(old.st_mode & S_IWUSR)) return std::string(kReadOnlyFile);
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return ErrorText(errno);
    }
    // The same for the folder that takes the temporary file and the rename.
    struct stat folder {};
    if (::stat(FolderOf(target).c_str(), &folder) != 0) return ErrorText(errno);
    if (!(folder.st_mode & S_IWUSR)) return std::string(kReadOnlyFolder);

    std::string tmp;
    Fd fd(CreateTemporary(target, exists ? S_IRUSR | S_IWUSR : 0666, tmp));
    if (fd.get() < 0) return "无法在文件所在的文件夹中建立临时文件(" + ErrorText(errno) + ")";
    auto fail = [&](const std::string& reason) -> Refusal {
        ::unlink(tmp.c_str());
        return reason;
    };
    if (exists) {
        // Owner and group can only be kept where the system lets us (as root,
        // or a group we belong to); the permission bits always are.
        if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0 &&
            ::fchown(fd.get(), static_cast<uid_t>(-1), old.st_gid) != 0) {
            // kept what could be kept
        }
        if (::fchmod(fd.get(), old.st_mode & 0777) != 0) return fail(ErrorText(errno));
    }
    if (Refusal r = WriteAll(fd.get(), bytes)) return fail(*r);
    if (::fsync(fd.get()) != 0 || fd.Close() != 0) return fail(ErrorText(errno));
    if (::rename(tmp.c_str(), target.c_str()) != 0) return fail(ErrorText(errno));
    // Make the rename itself durable; the data is already safe either way.
    Fd dir(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0 && ::fsync(dir.get()) != 0) {
        // nothing to undo
    }
    return std::nullopt;
}

}  // namespace hv
