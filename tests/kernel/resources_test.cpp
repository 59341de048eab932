/*
 * Checks how named and numbered resources are registered, found, loaded, read and freed through
 * the Windows calls. The fixture empties the registry and fills it again from one fixed table
 * before each test, so a test may register more or free blocks without upsetting the next. Most
 * tests follow the same path: FindResource gives an HRSRC, LoadResource turns it into a global
 * block, LockResource gives its bytes, and FreeResource undoes the load. AccessResource and
 * LoadString are shorter ways to the same entries, one as a read-only file and one as copied text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "win16/kernel/builtin.h"
#include "win16/windows.h"

namespace {

const char Picture[] = "BMpicturebytes";
const char Replacement[] = "BMnewer";
const char Wave[] = "RIFFwave";

// The table is static so that it outlives this call, and its entries stay readable for as long as
// they are registered.
void RegisterTestResources() {
    // Picture and Wave leave out the terminator C adds, giving 14 and 8 bytes, while the strings
    // count theirs: "Hello there" is 11 characters and 12 bytes, and the empty string is 1 byte.
    static const ResourceEntry entries[] = {
        {RT_BITMAP, "TestPicture", Picture, sizeof Picture - 1},
        {"WAVE", "test.wav", Wave, sizeof Wave - 1},
        {RT_STRING, MAKEINTRESOURCE(4242), "Hello there", 12},
        {RT_STRING, MAKEINTRESOURCE(4243), "", 1},
        {RT_DIALOG, MAKEINTRESOURCE(77), Picture, 2},
    };
    RegisterResources(entries, sizeof entries / sizeof entries[0]);
}

class ResourcesTest : public ::testing::Test {
protected:
    // The registry outlives a single test, and registering the same table twice ends the process,
    // so forgetting has to come first.
    void SetUp() override {
        ForgetResources();
        RegisterTestResources();
    }
};

TEST_F(ResourcesTest, FoundByTypeAndNameWithoutRegardToCase) {
    HRSRC found = FindResource(HINSTANCE(), "TESTPICTURE", RT_BITMAP);
    ASSERT_TRUE(found);
    EXPECT_EQ(SizeofResource(HINSTANCE(), found), sizeof Picture - 1);
    HGLOBAL loaded = LoadResource(HINSTANCE(), found);
    ASSERT_TRUE(loaded);
    const void* data = LockResource(loaded);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, Picture, sizeof Picture - 1), 0);
    GlobalUnlock(loaded);
    EXPECT_FALSE(FreeResource(loaded)) << "0 means freed";
    EXPECT_TRUE(FindResource(HINSTANCE(), "Test.WAV", "wave"));
    EXPECT_TRUE(FindResource(HINSTANCE(), MAKEINTRESOURCE(77), RT_DIALOG));
}

TEST_F(ResourcesTest, MissingOrMismatchedGiveNothing) {
    EXPECT_FALSE(FindResource(HINSTANCE(), "TestPicture", RT_DIALOG));
    EXPECT_FALSE(FindResource(HINSTANCE(), "NoSuchThing", RT_BITMAP));
    EXPECT_FALSE(FindResource(HINSTANCE(), MAKEINTRESOURCE(78), RT_DIALOG));
    EXPECT_FALSE(FindResource(HINSTANCE(), "77", RT_DIALOG)) << "a text is not a number";
    EXPECT_FALSE(LoadResource(HINSTANCE(), HRSRC()));
    EXPECT_EQ(LockResource(HGLOBAL()), nullptr);
    EXPECT_EQ(SizeofResource(HINSTANCE(), HRSRC()), 0u);
}

TEST_F(ResourcesTest, LaterRegistrationTakesPrecedence) {
    // The name differs from the first entry in case alone, so this also shows that the two count
    // as the same resource when the newer one hides the older.
    static const ResourceEntry newer = {RT_BITMAP, "testpicture", Replacement, sizeof Replacement - 1};
    RegisterResources(&newer, 1);
    HRSRC found = FindResource(HINSTANCE(), "TestPicture", RT_BITMAP);
    HGLOBAL loaded = LoadResource(HINSTANCE(), found);
    EXPECT_EQ(std::string(static_cast<const char*>(LockResource(loaded)), GlobalSize(loaded)), "BMnewer");
    GlobalUnlock(loaded);
    FreeResource(loaded);
}

// A loaded resource is a global block holding exactly its data, as on
// Windows, so what reads it can tell where it ends; it is loaded once
// however often it is asked for, and goes with the last FreeResource.
TEST_F(ResourcesTest, ALoadedResourceIsAGlobalBlockOfItsOwnSize) {
    HRSRC found = FindResource(HINSTANCE(), "test.wav", "WAVE");
    HGLOBAL loaded = LoadResource(HINSTANCE(), found);
    ASSERT_TRUE(loaded);
    const BYTE* data = static_cast<const BYTE*>(LockResource(loaded));
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data, reinterpret_cast<const BYTE*>(Wave)) << "a copy, not the program's own bytes";
    EXPECT_EQ(GlobalHandle(data), loaded);
    // The address is data + 8, one past the last byte of "RIFFwave", and it still leads back to
    // the same block.
    EXPECT_EQ(GlobalHandle(data + sizeof Wave - 1), loaded) << "just past its end";
    EXPECT_EQ(GlobalSize(loaded), SizeofResource(HINSTANCE(), found));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), GlobalSize(loaded)), "RIFFwave");

    // This second load gives the same handle but counts as another load, so two FreeResource calls
    // are needed below before the block goes.
    EXPECT_EQ(LoadResource(HINSTANCE(), found), loaded) << "loaded once";
    GlobalUnlock(loaded);
    EXPECT_FALSE(FreeResource(loaded));
    EXPECT_EQ(GlobalSize(loaded), sizeof Wave - 1) << "still loaded once more";
    EXPECT_FALSE(FreeResource(loaded));
    EXPECT_EQ(GlobalSize(loaded), 0u) << "freed with the last";
    EXPECT_TRUE(FreeResource(loaded)) << "no longer a resource";
    EXPECT_EQ(LockResource(loaded), nullptr);

    // The HRSRC stays usable after its block is freed, and loading from it starts afresh.
    HGLOBAL again = LoadResource(HINSTANCE(), found);
    EXPECT_TRUE(again);
    EXPECT_FALSE(FreeResource(again));
}

TEST_F(ResourcesTest, TheSaversWayOfReleasingFreesTheBlockEvenLocked) {
    HGLOBAL loaded = LoadResource(HINSTANCE(), FindResource(HINSTANCE(), "test.wav", "WAVE"));
    // Two locks against one unlock leave the block locked once when FreeResource is called.
    LockResource(loaded);
    LockResource(loaded);
    GlobalUnlock(loaded);
    EXPECT_FALSE(FreeResource(loaded));
    EXPECT_EQ(GlobalSize(loaded), 0u);
}

using ResourcesDeathTest = ResourcesTest;

TEST_F(ResourcesDeathTest, RegisteringTheSameResourcesTwiceEndsWithAMessage) {
    // SetUp has registered the table already, so one more call is the second. EXPECT_DEATH runs it
    // in a child process, which leaves the registry of this one as it was.
    EXPECT_DEATH(RegisterTestResources(), "KERNEL: registered twice: resource TestPicture of type #2");
}

TEST_F(ResourcesTest, AccessResourceReadsLikeAFile) {
    HFILE file = AccessResource(HINSTANCE(), FindResource(HINSTANCE(), "TestPicture", RT_BITMAP));
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[64] = {};
    EXPECT_EQ(_lread(file, buffer, 2), 2u);
    EXPECT_STREQ(buffer, "BM");
    // Origin 1 counts from the current position, 0 from the start and 2 from the end. The picture
    // has 14 bytes: after 2 are read, 12 are left for the read of 100, and -5 from the end lands
    // on 9. Seeking past the end to 100 is allowed, but -200 from there would be negative and
    // gives -1.
    EXPECT_EQ(_llseek(file, 0, 1), 2);
    EXPECT_EQ(_hread(file, buffer, 100), LONG(sizeof Picture - 3));
    EXPECT_EQ(std::string(buffer, sizeof Picture - 3), "picturebytes");
    EXPECT_EQ(_lread(file, buffer, 10), 0u) << "at the end";
    EXPECT_EQ(_llseek(file, -5, 2), LONG(sizeof Picture - 6));
    EXPECT_EQ(_llseek(file, 100, 0), 100);
    EXPECT_EQ(_lread(file, buffer, 10), 0u) << "past the end";
    EXPECT_EQ(_llseek(file, -200, 1), -1);
    EXPECT_EQ(_lwrite(file, "x", 1), UINT(HFILE_ERROR)) << "read-only";
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(AccessResource(HINSTANCE(), HRSRC()), HFILE_ERROR);
}

TEST_F(ResourcesTest, LoadStringCopiesAtMostSizeMinusOne) {
    char buffer[32];
    EXPECT_EQ(LoadString(HINSTANCE(), 4242, buffer, sizeof buffer), 11);
    EXPECT_STREQ(buffer, "Hello there");
    // A size of 6 leaves room for 5 characters and the terminator, and a size of 1 for the
    // terminator alone.
    EXPECT_EQ(LoadString(HINSTANCE(), 4242, buffer, 6), 5);
    EXPECT_STREQ(buffer, "Hello");
    EXPECT_EQ(LoadString(HINSTANCE(), 4242, buffer, 1), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(LoadString(HINSTANCE(), 4243, buffer, sizeof buffer), 0) << "an empty string";
    // Old text is put in first, so the empty string found afterwards shows that a missing resource
    // still clears the buffer.
    std::strcpy(buffer, "stale");
    EXPECT_EQ(LoadString(HINSTANCE(), 4299, buffer, sizeof buffer), 0) << "missing";
    EXPECT_STREQ(buffer, "");
}

}  // namespace
