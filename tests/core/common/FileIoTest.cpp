#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

#include <gtest/gtest.h>

#include "common/FileIo.h"

using namespace hv;
namespace fs = std::filesystem;

namespace {

class FileIo : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/hv-fileio-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override {
        // a read-only folder left by a test would keep its files
        for (const auto& e : fs::recursive_directory_iterator(m_dir))
            if (!e.is_symlink() && e.is_directory()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(m_dir);
    }
    std::string P(const std::string& name) const { return (m_dir / name).string(); }
    std::string Content(const std::string& path) const {
        auto r = ReadFileBytes(path);
        return r ? r.value : "<" + r.refusal.value_or("") + ">";
    }
    static mode_t Mode(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    }
    // Files other than the named ones in a folder: left-over temporary files.
    static std::vector<std::string> Others(const fs::path& dir, std::vector<std::string> known) {
        std::vector<std::string> others;
        for (const auto& e : fs::directory_iterator(dir))
            if (std::find(known.begin(), known.end(), e.path().filename().string()) == known.end())
                others.push_back(e.path().filename().string());
        return others;
    }

    fs::path m_dir;
};

}  // namespace

TEST_F(FileIo, AtomicWriteReplacesAndAFailedWriteKeepsTheOldFile) {
    const std::string target = P("a.bin");
    ASSERT_EQ(WriteFileAtomic(target, "old"), std::nullopt);
    ASSERT_EQ(WriteFileAtomic(target, "new contents"), std::nullopt);
    EXPECT_EQ(Content(target), "new contents");
    // a folder that does not exist: nothing is written, the error is reported
    const Refusal missing = WriteFileAtomic(P("missing/b.bin"), "x");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->empty());
    // a target that is a folder: refused, no temporary file left
    fs::create_directories(m_dir / "sub");
    EXPECT_TRUE(WriteFileAtomic(P("sub"), "x"));
    EXPECT_EQ(Others(m_dir, {"a.bin", "sub"}), std::vector<std::string>{});
    EXPECT_FALSE(ReadFileBytes(P("nothing")));
}

// Everything that is not a regular file of a sensible size is refused before
// it is read, and at once: a pipe without a writer must not block the open,
// a link to an endless device must not fill the memory.
TEST_F(FileIo, ReadRefusesWhatIsNotADocumentQuickly) {
    ASSERT_EQ(::mkfifo(P("fifo").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", m_dir / "zero.xtf");
    fs::create_directories(m_dir / "folder.xtf");
    {
        // sparse: one byte past the limit without using the disk
        const int fd = ::open(P("huge.xtf").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, kMaxReadBytes + 1), 0);
        ::close(fd);
    }
    {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", P("socket").c_str());
        ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ::close(s);
    }
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {
        {"fifo", "不是普通文件"},
        {"zero.xtf", "不是普通文件"},
        {"socket", "不是普通文件"},
        {"folder.xtf", "文件夹"},
        {"huge.xtf", "文件太大"},
    };
    for (const auto& c : cases) {
        const std::string path = P(c.name);
        auto read = std::async(std::launch::async, [path] { return ReadFileBytes(path); });
        if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << c.name << ": the read did not return";
            // release an open waiting for a writer, so the test can end
            const int w = ::open(P("fifo").c_str(), O_WRONLY | O_NONBLOCK);
            if (w >= 0) ::close(w);
            continue;
        }
        const Checked<std::string> r = read.get();
        ASSERT_FALSE(r) << c.name;
        EXPECT_NE(r.refusal->find(c.reason), std::string::npos) << c.name << ": " << *r.refusal;
    }
}

TEST_F(FileIo, ReadTakesAFileOfTheLimitAndALinkToARegularFile) {
    const int fd = ::open(P("limit.bin").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, kMaxReadBytes), 0);
    ::close(fd);
    const Checked<std::string> r = ReadFileBytes(P("limit.bin"));
    ASSERT_TRUE(r) << r.refusal.value_or("");
    EXPECT_EQ(r.value.size(), static_cast<std::size_t>(kMaxReadBytes));

    ASSERT_EQ(WriteFileAtomic(P("doc.xtf"), "abc"), std::nullopt);
    fs::create_symlink("doc.xtf", m_dir / "link.xtf");
    EXPECT_EQ(Content(P("link.xtf")), "abc");
}

// A save changes the file's content and nothing else about it; a file or
// folder the user may not write is refused, as root too when its owner has no
// write bit, and stays as it was.
TEST_F(FileIo, SaveKeepsWhatItReplacesOrRefuses) {
    ASSERT_EQ(WriteFileAtomic(P("ro.xtf"), "old"), std::nullopt);
    ASSERT_EQ(::chmod(P("ro.xtf").c_str(), 0444), 0);
    const Refusal ro = WriteFileAtomic(P("ro.xtf"), "new");
    ASSERT_TRUE(ro);
    EXPECT_NE(ro->find("只读"), std::string::npos) << *ro;
    EXPECT_EQ(Content(P("ro.xtf")), "old");
    EXPECT_EQ(Mode(P("ro.xtf")), 0444u);

    for (mode_t mode : {0640, 0600, 0664, 0604}) {
        ASSERT_EQ(WriteFileAtomic(P("kept.xtf"), "old"), std::nullopt);
        ASSERT_EQ(::chmod(P("kept.xtf").c_str(), mode), 0);
        ASSERT_EQ(WriteFileAtomic(P("kept.xtf"), "new"), std::nullopt);
        EXPECT_EQ(Content(P("kept.xtf")), "new");
        EXPECT_EQ(Mode(P("kept.xtf")), mode) << std::oct << mode;
    }

    // a new file: 0666 less the umask
    const mode_t mask = ::umask(027);
    const Refusal fresh = WriteFileAtomic(P("fresh.xtf"), "x");
    ::umask(mask);
    ASSERT_EQ(fresh, std::nullopt);
    EXPECT_EQ(Mode(P("fresh.xtf")), 0640u);

    // a read-only folder: neither a new file nor a replacement
    fs::create_directories(m_dir / "ro");
    ASSERT_EQ(WriteFileAtomic(P("ro/old.xtf"), "old"), std::nullopt);
    ASSERT_EQ(::chmod(P("ro").c_str(), 0555), 0);
    EXPECT_TRUE(WriteFileAtomic(P("ro/old.xtf"), "new"));
    EXPECT_TRUE(WriteFileAtomic(P("ro/new.xtf"), "new"));
    ASSERT_EQ(::chmod(P("ro").c_str(), 0755), 0);
    EXPECT_EQ(Content(P("ro/old.xtf")), "old");
    EXPECT_EQ(Others(m_dir / "ro", {"old.xtf"}), std::vector<std::string>{});

    // a pipe is not replaced by a file (and does not block the save)
    ASSERT_EQ(::mkfifo(P("pipe.xtf").c_str(), 0644), 0);
    EXPECT_TRUE(WriteFileAtomic(P("pipe.xtf"), "x"));
    EXPECT_TRUE(fs::is_fifo(m_dir / "pipe.xtf"));
}

// A link is written through: the file it names gets the content (its
// temporary file made beside it, not beside the link) and the link stays.
TEST_F(FileIo, SaveThroughASymbolicLink) {
    fs::create_directories(m_dir / "data");
    fs::create_directories(m_dir / "work");
    ASSERT_EQ(WriteFileAtomic(P("data/real.xtf"), "old"), std::nullopt);
    ASSERT_EQ(::chmod(P("data/real.xtf").c_str(), 0640), 0);
    fs::create_symlink("../data/real.xtf", m_dir / "work/link.xtf");   // relative
    fs::create_symlink(m_dir / "work/link.xtf", m_dir / "chain.xtf");  // absolute, to a link

    ASSERT_EQ(WriteFileAtomic(P("work/link.xtf"), "through"), std::nullopt);
    EXPECT_EQ(Content(P("data/real.xtf")), "through");
    EXPECT_TRUE(fs::is_symlink(m_dir / "work/link.xtf"));
    EXPECT_EQ(fs::read_symlink(m_dir / "work/link.xtf"), "../data/real.xtf");
    EXPECT_EQ(Mode(P("data/real.xtf")), 0640u);

    ASSERT_EQ(WriteFileAtomic(P("chain.xtf"), "chained"), std::nullopt);
    EXPECT_EQ(Content(P("data/real.xtf")), "chained");
    EXPECT_TRUE(fs::is_symlink(m_dir / "chain.xtf"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "work/link.xtf"));
    EXPECT_EQ(Others(m_dir / "data", {"real.xtf"}), std::vector<std::string>{});
    EXPECT_EQ(Others(m_dir / "work", {"link.xtf"}), std::vector<std::string>{});

    // a link to a file not yet there: the file is made where the link points
    fs::create_symlink("data/later.xtf", m_dir / "dangling.xtf");
    ASSERT_EQ(WriteFileAtomic(P("dangling.xtf"), "made"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(m_dir / "dangling.xtf"));
    EXPECT_EQ(Content(P("data/later.xtf")), "made");

    // a link to a read-only file is refused like the file itself
    ASSERT_EQ(::chmod(P("data/real.xtf").c_str(), 0444), 0);
    EXPECT_TRUE(WriteFileAtomic(P("work/link.xtf"), "no"));
    EXPECT_EQ(Content(P("data/real.xtf")), "chained");

    // a loop of links ends with a message
    fs::create_symlink("loop2", m_dir / "loop1");
    fs::create_symlink("loop1", m_dir / "loop2");
    EXPECT_TRUE(WriteFileAtomic(P("loop1"), "x"));
}
