#pragma once
// Runs the built hydrovanta-cli in a fresh temporary folder, as a script would.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/FileIo.h"

namespace hv::test {

struct CliRun {
    int status = -1;
    std::string out, err;
};

class CliFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/hv-cli-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    // The bytes of a file (a name in the folder or a full path); "" when missing.
    std::string Slurp(const std::string& nameOrPath) const {
        const std::filesystem::path p(nameOrPath);
        return hv::ReadFileBytes(p.is_absolute() ? nameOrPath : Path(nameOrPath)).value;
    }
    void Write(const std::string& name, const std::string& bytes) const {
        ASSERT_EQ(hv::WriteFileAtomic(Path(name), bytes), std::nullopt);
    }

    // Runs the program in the folder with args (shell words, quoted as needed)
    // and stdinText on its standard input.
    CliRun Cli(const std::string& args, const std::string& stdinText = {}) const {
        EXPECT_EQ(hv::WriteFileAtomic(Path(".stdin"), stdinText), std::nullopt);
        const std::string cmd = "cd '" + m_dir.string() + "' && '" HV_CLI "' " + args +
                                " <.stdin >.stdout 2>.stderr";
        const int raw = std::system(cmd.c_str());
        CliRun r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Slurp(".stdout");
        r.err = Slurp(".stderr");
        return r;
    }

    std::filesystem::path m_dir;
};

}  // namespace hv::test
