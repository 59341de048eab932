/*
 * Checks which directory GetWindowsDirectory names and when that directory comes to exist.
 * TINDO_WINDIR is taken as it stands, then XDG_CONFIG_HOME with "tindo" below it, then HOME with
 * ".config/tindo". SetUp clears the first two and moves HOME into the scratch directory, so the
 * tests start from the last choice and stay out of the real home. Asking for the name creates
 * nothing; writing a file in the directory does.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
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
    // A length of 0 means there is no directory, and the buffer is then not looked at.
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

// An empty or relative value does not end the search: it falls through to the next variable, here
// down to HOME.
TEST_F(WindowsDirTest, EmptyOrRelativeVariablesAreIgnored) {
    setenv("TINDO_WINDIR", "", 1);
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    EXPECT_EQ(Get(), scratch / "home/.config/tindo");
}

// Running or reading leaves nothing in the home; the first file written
// there makes the directory, with its parents, for the owner only.
TEST_F(WindowsDirTest, IsMadeForTheOwnerOnlyWhenAFileIsFirstWritten) {
    // None of the three levels exists yet, so the parents have to be made too. The closing slash
    // must be gone from the name returned.
    setenv("TINDO_WINDIR", (scratch / "a/b/c/").c_str(), 1);
    EXPECT_EQ(Get(), scratch / "a/b/c");
    char text[8];
    GetPrivateProfileString("Main", "Sound", "d", text, sizeof text, "tindo.ini");
    GetProfileString("Intl", "sLanguage", "d", text, sizeof text);
    OFSTRUCT info;
    // Creating a file outside the windows directory must not bring that directory into being.
    HFILE other = OpenFile((scratch / "elsewhere").c_str(), &info, OF_CREATE | OF_WRITE);
    ASSERT_NE(other, HFILE_ERROR);
    _lclose(other);
    EXPECT_FALSE(std::filesystem::exists(scratch / "a")) << "made before any file was written in it";

    HFILE file = OpenFile((Get() + "\\tindo.ini").c_str(), &info, OF_CREATE | OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lclose(file), 0);
    for (const char* dir : {"a", "a/b", "a/b/c"}) {
        struct stat status;
        ASSERT_EQ(stat((scratch / dir).c_str(), &status), 0) << dir;
        EXPECT_TRUE(S_ISDIR(status.st_mode)) << dir;
        // The mask drops the file type bits, and each level must be exactly 0700, the parents
        // included.
        EXPECT_EQ(status.st_mode & 0777, 0700u) << dir;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(scratch / "a/b/c/tindo.ini"));
}

// Three ways to have none: a plain file where a parent should be, a plain file in the directory's
// own place, and no variable left to name one.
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
    // Here the result counts the zero, unlike the length of a successful call. A result above zero
    // is therefore no proof that the buffer was filled: a caller must compare it with the buffer's
    // size.
    EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), expected.size() + 1);
    EXPECT_STREQ(buffer, "abc");
}

}  // namespace
