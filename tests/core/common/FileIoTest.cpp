#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/FileIo.h"

using namespace hv;
namespace fs = std::filesystem;

TEST(FileIo, AtomicWriteReplacesAndAFailedWriteKeepsTheOldFile) {
    const fs::path dir = fs::temp_directory_path() / ("hv-fileio-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string target = (dir / "a.bin").string();
    std::string err, back;
    ASSERT_TRUE(WriteFileAtomic(target, "old", err)) << err;
    ASSERT_TRUE(WriteFileAtomic(target, "new contents", err)) << err;
    ASSERT_TRUE(ReadFileBytes(target, back, err));
    EXPECT_EQ(back, "new contents");
    // a folder that does not exist: nothing is written, the error is reported
    EXPECT_FALSE(WriteFileAtomic((dir / "missing" / "b.bin").string(), "x", err));
    EXPECT_FALSE(err.empty());
    // a target that is a folder: the rename fails and the temporary file is removed
    fs::create_directories(dir / "sub");
    EXPECT_FALSE(WriteFileAtomic((dir / "sub").string(), "x", err));
    std::size_t files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
    EXPECT_FALSE(ReadFileBytes((dir / "nothing").string(), back, err));
    fs::remove_all(dir);
}
