/*
 * Runs the 16-bit file calls on real files in a scratch directory and compares their results with
 * what separate helpers find on disk. The fixture's Open hands the same OFSTRUCT to each call, so
 * a later open overwrites the record, and a test has to look at nErrCode or szPathName before it
 * opens again. Where written contents are compared, the handle is closed first and the file is
 * then read by name. Names reach the calls as native paths, with backslashes or with a drive
 * letter, which an environment variable maps to a directory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/kernel/scratch.h"
#include "tests/portable.h"
#include "win16/windows.h"

namespace {

class FilesTest : public ::testing::Test {
protected:
    HFILE Open(const std::string& name, UINT style) { return OpenFile(name.c_str(), &info, style); }
    ScratchDir dir;
    OFSTRUCT info;
};

TEST_F(FilesTest, CreateWriteReadBack) {
    HFILE file = Open(dir / "a.txt", OF_CREATE | OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_GT(file, 0);
    EXPECT_EQ(info.nErrCode, 0u);
    EXPECT_EQ(_lwrite(file, "hello world", 11), 11u);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(ReadWholeFile(dir / "a.txt"), "hello world");

    file = Open(dir / "a.txt", OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[32] = {};
    EXPECT_EQ(_lread(file, buffer, 5), 5u);
    EXPECT_STREQ(buffer, "hello");
    // Origin 1 counts from the current position, so a move by 0 just reports it: 5 after the five
    // bytes read. Origin 2 counts from the end, so -5 in an 11-byte file lands on 6 and leaves
    // five bytes for the read that asks for 100.
    EXPECT_EQ(_llseek(file, 0, 1), 5);
    EXPECT_EQ(_llseek(file, -5, 2), 6);
    EXPECT_EQ(_hread(file, buffer, 100), 5);
    EXPECT_EQ(std::string(buffer, 5), "world");
    EXPECT_EQ(_llseek(file, 1, 0), 1);
    EXPECT_EQ(_lread(file, buffer, 3), 3u);
    // The buffer still holds the tail of the earlier read ("ellld" by now), so the comparison is
    // limited to the three bytes just read.
    EXPECT_EQ(std::string(buffer, 3), "ell");
    EXPECT_EQ(_lwrite(file, "x", 1), UINT(HFILE_ERROR)) << "opened for reading only";
    EXPECT_EQ(_lclose(file), 0);
}

TEST_F(FilesTest, CreateTruncatesAndWriteKeepsContent) {
    WriteWholeFile(dir / "a.txt", "old content");
    HFILE file = Open(dir / "a.txt", OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    // OF_WRITE alone leaves the old bytes and does not append by itself. The seek to the end is
    // what keeps "+" from overwriting the first character.
    _llseek(file, 0, 2);
    _lwrite(file, "+", 1);
    _lclose(file);
    EXPECT_EQ(ReadWholeFile(dir / "a.txt"), "old content+");
    file = Open(dir / "a.txt", OF_CREATE | OF_WRITE);
    _lclose(file);
    EXPECT_EQ(ReadWholeFile(dir / "a.txt"), "");
}

TEST_F(FilesTest, ReadWriteDoesBoth) {
    WriteWholeFile(dir / "a.txt", "abcdef");
    HFILE file = Open(dir / "a.txt", OF_READWRITE);
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[3];
    // Reading and writing share one position: three bytes read leave it at 3, so "XY" replaces
    // "de" and the "f" after it survives.
    _lread(file, buffer, 3);
    _lwrite(file, "XY", 2);
    _lclose(file);
    EXPECT_EQ(ReadWholeFile(dir / "a.txt"), "abcXYf");
}

TEST_F(FilesTest, DosPathsAreTranslated) {
    std::filesystem::create_directory(dir / "sub");
    WriteWholeFile(dir / "sub/b.bmp", "BM");
    setenv("TINDO_DRIVE_K", dir.path().c_str(), 1);
    // A native path with backslashes, a lower-case drive letter, and a drive with no slash after
    // the colon must all resolve to the same file.
    for (std::string name : {dir.path() + "\\sub\\b.bmp", std::string("k:\\sub\\b.bmp"), std::string("K:sub/b.bmp")}) {
        HFILE file = Open(name, OF_READ);
        EXPECT_NE(file, HFILE_ERROR) << name;
        EXPECT_EQ(std::string(info.szPathName), dir / "sub/b.bmp") << name;
        _lclose(file);
    }
    unsetenv("TINDO_DRIVE_K");
    // Only the reported path matters here. It is filled in from the translated name, with the
    // drive letter dropped, even when there is no file to open.
    Open("k:\\no\\such\\file", OF_READ);
    EXPECT_STREQ(info.szPathName, "/no/such/file") << "an unset drive is the root";
}

// A drive is a root: ".." climbs within it and stops at its top, as on DOS,
// so no name on a mapped drive reaches the directory above the mapping.
TEST_F(FilesTest, DotDotStopsAtTheDrivesRoot) {
    std::filesystem::create_directory(dir / "drive");
    std::filesystem::create_directory(dir / "drive/a");
    // The same name exists above and inside the mapped directory with different contents, so a
    // ".." that climbed too far would show up as "outside".
    WriteWholeFile(dir / "x", "outside");
    WriteWholeFile(dir / "drive/x", "inside");
    WriteWholeFile(dir / "drive/a/y", "deeper");
    setenv("TINDO_DRIVE_K", (dir / "drive").c_str(), 1);
    const struct {
        const char* name;
        const char* expected;  // inside the drive's directory
    } cases[] = {
        {"K:\\..\\x", "x"},
        {"K:..\\x", "x"},
        {"K:\\a\\..\\..\\..\\x", "x"},
        {"K:\\..\\a\\y", "a/y"},
        {"K:\\a\\.\\..\\a\\y", "a/y"},
        {"K:/a/../x", "x"},
    };
    for (const auto& c : cases) {
        HFILE file = Open(c.name, OF_READ);
        // The resolved path is compared whether or not the open succeeded. The contents are read
        // only when there is a handle.
        EXPECT_EQ(std::string(info.szPathName), dir / "drive/" + c.expected) << c.name;
        if (file != HFILE_ERROR) {
            char buffer[16] = {};
            _lread(file, buffer, sizeof buffer - 1);
            EXPECT_STRNE(buffer, "outside") << c.name;
            _lclose(file);
        }
    }
    unsetenv("TINDO_DRIVE_K");
}

TEST_F(FilesTest, PathNameIsCutTo127Characters) {
    // No such file exists, so this also shows that szPathName is filled on failure. It keeps the
    // first 127 characters, which leaves room for the terminator in a 128-byte field.
    std::string name = dir / std::string(200, 'n');
    EXPECT_EQ(Open(name, OF_READ), HFILE_ERROR);
    EXPECT_EQ(std::string(info.szPathName), name.substr(0, 127));
}

// The expected errors are DOS numbers: 2 for a missing file, 3 when a directory on the way to it
// is missing or is not a directory, and 5 for access denied.
struct ErrorCase {
    const char* what;
    const char* name;  // inside the scratch directory
    UINT style;
    UINT error;
};

class FileErrorTest : public FilesTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(FileErrorTest, FailsWithTheDosErrorNumber) {
    const ErrorCase& c = GetParam();
    // Both entries are made for each case, whichever it uses, so a new case can name either
    // without any setup of its own.
    std::filesystem::create_directory(dir / "adir");
    WriteWholeFile(dir / "afile", "x");
    EXPECT_EQ(Open(dir / c.name, c.style), HFILE_ERROR) << c.what;
    EXPECT_EQ(info.nErrCode, c.error) << c.what;
}

// Test names may hold only letters, digits and underscores, so the cases are named by index
// (case0, case1 and so on) and the readable text goes into the failure messages.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileErrorTest,
    ::testing::Values(ErrorCase{"missing file", "missing", OF_READ, 2},
                      ErrorCase{"missing directory", "nodir/file", OF_READ, 3},
                      ErrorCase{"create in a missing directory", "nodir/file", OF_CREATE | OF_WRITE, 3},
                      ErrorCase{"a file used as a directory", "afile/x", OF_READ, 3},
                      ErrorCase{"read a directory", "adir", OF_READ, 5},
                      ErrorCase{"create over a directory", "adir", OF_CREATE | OF_WRITE, 5},
                      ErrorCase{"delete a missing file", "missing", OF_DELETE, 2}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A link under a name is read through, never written through: a file left
// as a link where the program writes cannot make it write elsewhere.
TEST_F(FilesTest, ALinkIsReadThroughButNeverWrittenThrough) {
    WriteWholeFile(dir / "victim", "victim");
    std::filesystem::create_symlink(dir / "victim", dir / "link");
    for (UINT style : {UINT(OF_WRITE), UINT(OF_READWRITE)}) {
        EXPECT_EQ(Open(dir / "link", style), HFILE_ERROR) << style;
        EXPECT_EQ(info.nErrCode, 5u) << style;
    }
    HFILE file = Open(dir / "link", OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[8] = {};
    EXPECT_EQ(_lread(file, buffer, 6), 6u);
    EXPECT_STREQ(buffer, "victim");
    _lclose(file);
    // OF_CREATE puts a new file under the link's name and does not empty the file it points to.
    // Both files are read afterwards because a write through the link would change the victim and
    // still read back as "mine".
    file = Open(dir / "link", OF_CREATE | OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR) << "made fresh in the link's place";
    _lwrite(file, "mine", 4);
    _lclose(file);
    EXPECT_EQ(ReadWholeFile(dir / "victim"), "victim");
    EXPECT_EQ(ReadWholeFile(dir / "link"), "mine");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "link"));
}

TEST_F(FilesTest, AReadOnlyFileCannotBeWritten) {
    OwnerPermissions permissions;
    WriteWholeFile(dir / "ro", "x");
    std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_read);
    EXPECT_EQ(Open(dir / "ro", OF_WRITE), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, 5u);
    EXPECT_EQ(Open(dir / "ro", OF_CREATE | OF_WRITE), HFILE_ERROR) << "nor truncated";
    EXPECT_EQ(ReadWholeFile(dir / "ro"), "x");
    HFILE file = Open(dir / "ro", OF_READ);
    EXPECT_NE(file, HFILE_ERROR) << "but read";
    _lclose(file);
}

// Writes stop where the disk is full; what fitted is in the file.
TEST_F(FilesTest, AFullDiskStopsAWrite) {
    HFILE file = Open(dir / "a", OF_CREATE | OF_WRITE);
    ASSERT_NE(file, HFILE_ERROR);
    {
        FullDisk disk(4);
        EXPECT_EQ(_lwrite(file, "abc", 3), 3u);
        // One byte of room is left after "abc", so "d" reaches the file but the call still reports
        // failure and not a short count. A caller cannot conclude from the error that nothing was
        // written.
        EXPECT_EQ(_lwrite(file, "defg", 4), UINT(HFILE_ERROR));
        EXPECT_EQ(_lwrite(file, "h", 1), UINT(HFILE_ERROR));
    }
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(ReadWholeFile(dir / "a"), "abcd");
}

TEST_F(FilesTest, TooManyOpenFilesIsError4) {
    WriteWholeFile(dir / "a", "x");
    // The handles are kept so that they stay open until the limit is reached. The cap of 10000
    // only keeps the loop finite; if it were hit, the next check would fail because the last open
    // succeeded.
    std::vector<HFILE> open;
    HFILE file;
    while ((file = Open(dir / "a", OF_READ)) != HFILE_ERROR && open.size() < 10000) open.push_back(file);
    EXPECT_EQ(file, HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, 4u);
    for (HFILE f : open) EXPECT_EQ(_lclose(f), 0);
    file = Open(dir / "a", OF_READ);
    EXPECT_NE(file, HFILE_ERROR) << "closed handles are free again";
    _lclose(file);
}

TEST_F(FilesTest, BadHandlesFail) {
    char buffer[4];
    // Nothing has been opened yet in this test, so none of these values is a handle it owns. The
    // UINT calls report failure as HFILE_ERROR cast to UINT, while _hread and _llseek return a
    // plain -1.
    for (HFILE bad : {HFILE(0), HFILE(-1), HFILE(200), HFILE(3000)}) {
        EXPECT_EQ(_lclose(bad), HFILE_ERROR);
        EXPECT_EQ(_lread(bad, buffer, 4), UINT(HFILE_ERROR));
        EXPECT_EQ(_hread(bad, buffer, 4), -1);
        EXPECT_EQ(_lwrite(bad, buffer, 4), UINT(HFILE_ERROR));
        EXPECT_EQ(_llseek(bad, 0, 0), -1);
    }
    HFILE file = Open(dir / "a", OF_CREATE | OF_WRITE);
    EXPECT_EQ(_llseek(file, 0, 3), -1) << "unknown origin";
    // A target before the start of the file is refused, not clamped to 0.
    EXPECT_EQ(_llseek(file, -1, 0), -1);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(_lclose(file), HFILE_ERROR) << "closed twice";
}

TEST_F(FilesTest, DeleteRemovesTheFile) {
    WriteWholeFile(dir / "a", "x");
    EXPECT_NE(Open(dir / "a", OF_DELETE), HFILE_ERROR);
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
}

TEST_F(FilesTest, MoveFileReplaceSwapsInTheNewFile) {
    WriteWholeFile(dir / "new", "new");
    WriteWholeFile(dir / "old", "old");
    // The source is spelled with a backslash and the target natively, so the call has to translate
    // names just as OpenFile does.
    std::string from = dir.path() + "\\new";
    EXPECT_TRUE(MoveFileReplace(from.c_str(), (dir / "old").c_str()));
    EXPECT_EQ(ReadWholeFile(dir / "old"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir / "new"));
}

TEST_F(FilesTest, MoveFileReplaceFailsOntoADirectoryAndChangesNothing) {
    WriteWholeFile(dir / "new", "new");
    std::filesystem::create_directory(dir / "target");
    // The target directory is given a file so that the test can tell a refused move from one that
    // replaced or emptied the directory.
    WriteWholeFile(dir / "target/inside", "kept");
    EXPECT_FALSE(MoveFileReplace((dir / "new").c_str(), (dir / "target").c_str()));
    EXPECT_EQ(ReadWholeFile(dir / "target/inside"), "kept");
    EXPECT_EQ(ReadWholeFile(dir / "new"), "new");
    EXPECT_FALSE(MoveFileReplace((dir / "missing").c_str(), (dir / "other").c_str()));
}

}  // namespace
