#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/kernel/scratch.h"
#include "tests/portable.h"
#include "win16/windows.h"

namespace {

class WindowsDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("TINDO_WINDIR");
        unsetenv("XDG_CONFIG_HOME");
        setenv("HOME", (scratch / "home").c_str(), 1);
    }
    std::string Get() {
        char buffer[256];
        UINT length = GetWindowsDirectory(buffer, sizeof buffer);
        if (length == 0) return "(none)";
        EXPECT_EQ(length, std::string(buffer).size());
        return buffer;
    }
    ScratchDir scratch;
};

TEST_F(WindowsDirTest, TindoWindirComesFirst) {
    setenv("TINDO_WINDIR", (scratch / "win").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (scratch / "xdg").c_str(), 1);
    EXPECT_EQ(Get(), scratch / "win");
}

TEST_F(WindowsDirTest, ThenXdgConfigHome) {
    setenv("XDG_CONFIG_HOME", (scratch / "xdg").c_str(), 1);
    EXPECT_EQ(Get(), scratch / "xdg/tindo");
}

TEST_F(WindowsDirTest, ThenHomeConfig) {
    EXPECT_EQ(Get(), scratch / "home/.config/tindo");
}

TEST_F(WindowsDirTest, EmptyOrRelativeVariablesAreIgnored) {
    setenv("TINDO_WINDIR", "", 1);
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    EXPECT_EQ(Get(), scratch / "home/.config/tindo");
}

TEST_F(WindowsDirTest, IsCreatedWithItsParentsForTheOwnerOnly) {
    setenv("TINDO_WINDIR", (scratch / "a/b/c/").c_str(), 1);
    EXPECT_EQ(Get(), scratch / "a/b/c");
    struct stat info;
    ASSERT_EQ(stat((scratch / "a/b/c").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(WindowsDirTest, NoneWhenItCannotBeMade) {
    WriteWholeFile(scratch / "file", "x");
    setenv("TINDO_WINDIR", (scratch / "file/win").c_str(), 1);
    EXPECT_EQ(Get(), "(none)");
    setenv("TINDO_WINDIR", (scratch / "file").c_str(), 1);
    EXPECT_EQ(Get(), "(none)");
    unsetenv("TINDO_WINDIR");
    unsetenv("HOME");
    EXPECT_EQ(Get(), "(none)");
}

TEST_F(WindowsDirTest, ASmallBufferGetsTheSizeItNeeds) {
    setenv("TINDO_WINDIR", (scratch / "win").c_str(), 1);
    std::string expected = scratch / "win";
    char buffer[4] = "abc";
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), expected.size() + 1);
    EXPECT_STREQ(buffer, "abc");
}

}  // namespace
