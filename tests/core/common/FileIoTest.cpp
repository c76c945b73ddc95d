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
    std::string back;
    ASSERT_EQ(WriteFileAtomic(target, "old"), std::nullopt);
    ASSERT_EQ(WriteFileAtomic(target, "new contents"), std::nullopt);
    { auto read = ReadFileBytes(target); ASSERT_TRUE(read) << read.refusal.value_or(""); back = read.value; }
    EXPECT_EQ(back, "new contents");
    // a folder that does not exist: nothing is written, the error is reported
    const Refusal missing = WriteFileAtomic((dir / "missing" / "b.bin").string(), "x");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->empty());
    // a target that is a folder: the rename fails and the temporary file is removed
    fs::create_directories(dir / "sub");
    EXPECT_TRUE(WriteFileAtomic((dir / "sub").string(), "x"));
    std::size_t files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
    EXPECT_EQ(files, 1u);
    EXPECT_FALSE(ReadFileBytes((dir / "nothing").string()));
    fs::remove_all(dir);
}
