// Files only POSIX has: a FIFO, a device, a directory without its write bit
// (on Windows a folder's read-only mark does not stop new names in it).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/kernel/scratch.h"
#include "win16/windows.h"

namespace {

class SpecialFileTest : public ::testing::Test {
protected:
    HFILE Open(const std::string& name, UINT style) { return OpenFile(name.c_str(), &info, style); }
    ScratchDir dir;
    OFSTRUCT info;
};

TEST_F(SpecialFileTest, OnlyRegularFilesOpen) {
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(Open(dir / "fifo", OF_READ), HFILE_ERROR) << "and does not wait for a writer";
    EXPECT_EQ(info.nErrCode, 5u);
    EXPECT_EQ(Open("/dev/null", OF_WRITE), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, 5u);
}

TEST_F(SpecialFileTest, AFifoProfileReadsAsMissingWithoutWaiting) {
    setenv("TINDO_WINDIR", dir.path().c_str(), 1);
    ASSERT_EQ(mkfifo((dir / "test.ini").c_str(), 0600), 0);
    char buffer[64];
    EXPECT_EQ(GetPrivateProfileString("Main", "Key", "DEF", buffer, sizeof buffer, "test.ini"), 3);
    EXPECT_STREQ(buffer, "DEF");
}

// A directory without its write bit: its files can be read and written in
// place, but nothing can be created, deleted or renamed in it.
TEST_F(SpecialFileTest, AReadOnlyDirectoryTakesNoNewName) {
    OwnerPermissions permissions;
    WriteWholeFile(dir / "kept", "x");
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(Open(dir / "new", OF_CREATE | OF_WRITE), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, 5u);
    EXPECT_EQ(Open(dir / "kept", OF_DELETE), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, 5u);
    EXPECT_FALSE(MoveFileReplace((dir / "kept").c_str(), (dir / "moved").c_str()));
    HFILE file = Open(dir / "kept", OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "y", 1), 1u);
    EXPECT_EQ(_lclose(file), 0);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadWholeFile(dir / "kept"), "y");
    EXPECT_FALSE(std::filesystem::exists(dir / "new"));
    EXPECT_FALSE(std::filesystem::exists(dir / "moved"));
}

}  // namespace
