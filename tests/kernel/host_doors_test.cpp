// The doors of the seam below KERNEL, on the system the suite runs on: what
// each promises, whatever side answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/kernel/scratch.h"
#include "win16/host/civil_time.h"
#include "win16/host/files.h"
#include "win16/host/places.h"

namespace {

namespace files = host::files;
namespace places = host::places;
using files::Error;

// Contents and MakeWith go through the doors under test, while WriteWholeFile and std::filesystem
// set up or check the same files from outside them.
class HostDoorsTest : public ::testing::Test {
protected:
    std::string In(const char* name) const { return places::Join(dir.path(), name); }
    // The whole file through the door, or "(none)".
    std::string Contents(const std::string& path) {
        // Any failure to open gives "(none)", which keeps a missing or refused file apart from an
        // empty one, which gives "". One read of at most 4096 bytes is made, so longer files would
        // be cut; the largest used here has 789.
        files::Handle file = files::NoHandle;
        if (files::OpenExisting(path, files::Access::Read, &file) != Error::None) return "(none)";
        std::string bytes(4096, '\0');
        const int64_t got = files::Read(file, bytes.data(), bytes.size());
        EXPECT_TRUE(files::Close(file));
        // A failed read returns a negative count, which would turn into a huge size if it were
        // cast directly.
        bytes.resize(got < 0 ? 0 : static_cast<size_t>(got));
        return bytes;
    }
    // Returns the error from making the file, or else the one the write reported. Failed writes,
    // flushes and closes are also recorded as test failures here, so callers need only compare the
    // result.
    Error MakeWith(const std::string& path, const std::string& bytes) {
        files::Handle file = files::NoHandle;
        const Error made = files::MakeFresh(path, &file);
        if (made != Error::None) return made;
        Error why = Error::None;
        EXPECT_TRUE(files::Write(file, bytes.data(), bytes.size(), &why));
        EXPECT_TRUE(files::Flush(file));
        EXPECT_TRUE(files::Close(file));
        return why;
    }
    ScratchDir dir;
};

// Gives 3 * (256 + 7) = 789 bytes: each byte value, then mixed line ends and 0x1A. A file opened
// in text mode could translate the line ends or take 0x1A for the end of the file.
std::string EveryByte() {
    std::string bytes;
    for (int round = 0; round < 3; ++round) {
        for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
        bytes += "\r\n\n\r\x1a\r\n";
    }
    return bytes;
}

TEST_F(HostDoorsTest, BytesAreWrittenAndReadAsTheyAre) {
    const std::string bytes = EveryByte();
    ASSERT_EQ(MakeWith(In("bytes"), bytes), Error::None);
    EXPECT_EQ(Contents(In("bytes")), bytes);
    EXPECT_EQ(std::filesystem::file_size(In("bytes")), bytes.size());

    files::Handle file = files::NoHandle;
    ASSERT_EQ(files::OpenExisting(In("bytes"), files::Access::ReadWrite, &file), Error::None);
    EXPECT_EQ(files::Seek(file, 0, files::Origin::End), static_cast<int64_t>(bytes.size()));
    // Four back from the end is offset 785, so a read that asks for 16 bytes gets just the last
    // four.
    EXPECT_EQ(files::Seek(file, -4, files::Origin::Current), static_cast<int64_t>(bytes.size() - 4));
    char tail[16];
    EXPECT_EQ(files::Read(file, tail, sizeof tail), 4) << "fewer only at the end";
    EXPECT_EQ(std::string(tail, 4), "\r\x1a\r\n");
    EXPECT_EQ(files::Seek(file, 0, files::Origin::Start), 0);
    Error why = Error::None;
    // Writing at the start overwrites two bytes in place; the length stays 789.
    EXPECT_TRUE(files::Write(file, "AB", 2, &why));
    EXPECT_TRUE(files::Close(file));
    EXPECT_EQ(Contents(In("bytes")), "AB" + bytes.substr(2));
}

TEST_F(HostDoorsTest, AFreshFileReplacesAFileLeftUnderItsName) {
    WriteWholeFile(In("name"), "left here by someone");
    ASSERT_EQ(MakeWith(In("name"), "mine"), Error::None);
    EXPECT_EQ(Contents(In("name")), "mine");
    // An empty write must succeed too, and nothing of the longer file before it may remain.
    ASSERT_EQ(MakeWith(In("name"), ""), Error::None);
    EXPECT_EQ(Contents(In("name")), "") << "made empty";
}

TEST_F(HostDoorsTest, ADirectoryUnderTheNameStays) {
    std::filesystem::create_directory(In("sub"));
    WriteWholeFile(In("sub") + "/kept", "kept");
    files::Handle file = files::NoHandle;
    // Neither call may treat a directory as a file, and the file inside shows that the refused
    // creation did not clear it away.
    EXPECT_EQ(files::MakeFresh(In("sub"), &file), Error::AccessDenied);
    EXPECT_EQ(files::OpenExisting(In("sub"), files::Access::Read, &file), Error::AccessDenied);
    EXPECT_EQ(Contents(In("sub") + "/kept"), "kept");
    EXPECT_EQ(files::MakeDirectory(In("sub")), Error::None) << "already there";
    EXPECT_EQ(files::KindOf(In("sub")), files::Kind::Directory);
}

TEST_F(HostDoorsTest, AFileTheUserMayNotWriteIsNotReplaced) {
    if (RunningAsRoot()) GTEST_SKIP() << "root may write any file";
    WriteWholeFile(In("ro"), "read only");
    std::filesystem::permissions(In("ro"), std::filesystem::perms::owner_read);
    files::Handle file = files::NoHandle;
    // On POSIX, a writable directory lets its owner remove even a read-only file, so the refusal
    // has to come from the file's own permissions.
    EXPECT_EQ(files::MakeFresh(In("ro"), &file), Error::AccessDenied);
    EXPECT_EQ(Contents(In("ro")), "read only");
}

TEST_F(HostDoorsTest, MissingNamesSayWhatIsMissing) {
    files::Handle file = files::NoHandle;
    EXPECT_EQ(files::OpenExisting(In("missing"), files::Access::Read, &file), Error::FileNotFound);
    // With the parent directory missing, the error is PathNotFound and not FileNotFound. MakeFresh
    // gives the same answer, so it does not create parents.
    EXPECT_EQ(files::OpenExisting(places::Join(In("nodir"), "x"), files::Access::Read, &file), Error::PathNotFound);
    EXPECT_EQ(files::MakeFresh(places::Join(In("nodir"), "x"), &file), Error::PathNotFound);
    EXPECT_EQ(files::Remove(In("missing")), Error::FileNotFound);
    EXPECT_EQ(files::KindOf(In("missing")), files::Kind::Missing);
    bool read = false;
    bool write = false;
    EXPECT_FALSE(files::OwnerMay(In("missing"), &read, &write));
}

TEST_F(HostDoorsTest, EveryRenameReplacesTheFileBefore) {
    // The first round renames onto a free name and the next two onto an existing file, so both
    // situations are covered.
    for (const char* text : {"first", "second", "third"}) {
        ASSERT_EQ(MakeWith(In("tindo.ini.new"), text), Error::None);
        EXPECT_EQ(files::ReplaceByRename(In("tindo.ini.new"), In("tindo.ini")), Error::None) << text;
        EXPECT_EQ(Contents(In("tindo.ini")), text);
        EXPECT_EQ(files::KindOf(In("tindo.ini.new")), files::Kind::Missing);
    }
    EXPECT_NE(files::ReplaceByRename(In("missing"), In("tindo.ini")), Error::None);
    EXPECT_EQ(Contents(In("tindo.ini")), "third") << "a failed rename leaves the target";
}

TEST_F(HostDoorsTest, ANameJoinedToADirectoryLiesInIt) {
    // Neither "a" nor "b" is created, so joining and taking the parent must work for names that
    // are not on disk.
    for (const std::string& base : {dir.path(), In("a"), places::Join(In("a"), "b")}) {
        EXPECT_EQ(places::Parent(places::Join(base, "x.ini")), base);
    }
    EXPECT_EQ(places::Parent("x.ini"), ".");
    EXPECT_EQ(places::NativePath(nullptr), "");
}

// The fields follow std::tm: years count from 1900, months from 0 and weekdays from Sunday as 0.
// So 1798761599 is Thursday, 31 December 2026, 23:59:59, and one second more would change every
// field but the zone-free day count's direction.
TEST(CivilTimeTest, UtcDatesAndSecondsAreEachOthersInverse) {
    struct Case {
        int64_t seconds;
        int year, month, day, hour, minute, second, weekday;
    } cases[] = {
        {0, 70, 0, 1, 0, 0, 0, 4},
        {946782000, 100, 0, 2, 3, 0, 0, 0},
        {1798761599, 126, 11, 31, 23, 59, 59, 4},
        {4102444800, 200, 0, 1, 0, 0, 0, 5},
    };
    for (const Case& c : cases) {
        std::tm date{};
        host::civil_time::UtcDate(c.seconds, &date);
        EXPECT_EQ(date.tm_year, c.year) << c.seconds;
        EXPECT_EQ(date.tm_mon, c.month) << c.seconds;
        EXPECT_EQ(date.tm_mday, c.day) << c.seconds;
        EXPECT_EQ(date.tm_hour, c.hour) << c.seconds;
        EXPECT_EQ(date.tm_min, c.minute) << c.seconds;
        EXPECT_EQ(date.tm_sec, c.second) << c.seconds;
        EXPECT_EQ(date.tm_wday, c.weekday) << c.seconds;
        EXPECT_EQ(host::civil_time::UtcSeconds(date), c.seconds);
    }
    std::tm now{};
    host::civil_time::LocalNow(&now);
    // 126 stands for 2026, so this check needs a system clock set to that year or later.
    EXPECT_GE(now.tm_year, 126);
}

}  // namespace
