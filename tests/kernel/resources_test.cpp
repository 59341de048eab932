#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "win16/kernel/builtin.h"
#include "win16/windows.h"

namespace {

const char Picture[] = "BMpicturebytes";
const char Replacement[] = "BMnewer";
const char Wave[] = "RIFFwave";

void RegisterTestResources() {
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
    void SetUp() override { RegisterTestResources(); }
};

TEST_F(ResourcesTest, FoundByTypeAndNameWithoutRegardToCase) {
    HRSRC found = FindResource(HINSTANCE(), "TESTPICTURE", RT_BITMAP);
    ASSERT_TRUE(found);
    EXPECT_EQ(SizeofResource(HINSTANCE(), found), sizeof Picture - 1);
    HGLOBAL loaded = LoadResource(HINSTANCE(), found);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(LockResource(loaded), static_cast<const void*>(Picture));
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
    static const ResourceEntry newer = {RT_BITMAP, "testpicture", Replacement, sizeof Replacement - 1};
    RegisterResources(&newer, 1);
    HRSRC found = FindResource(HINSTANCE(), "TestPicture", RT_BITMAP);
    EXPECT_EQ(LockResource(LoadResource(HINSTANCE(), found)), static_cast<const void*>(Replacement));
}

TEST_F(ResourcesTest, AccessResourceReadsLikeAFile) {
    HFILE file = AccessResource(HINSTANCE(), FindResource(HINSTANCE(), "TestPicture", RT_BITMAP));
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[64] = {};
    EXPECT_EQ(_lread(file, buffer, 2), 2u);
    EXPECT_STREQ(buffer, "BM");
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
    EXPECT_EQ(LoadString(HINSTANCE(), 4242, buffer, 6), 5);
    EXPECT_STREQ(buffer, "Hello");
    EXPECT_EQ(LoadString(HINSTANCE(), 4242, buffer, 1), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(LoadString(HINSTANCE(), 4243, buffer, sizeof buffer), 0) << "an empty string";
    std::strcpy(buffer, "stale");
    EXPECT_EQ(LoadString(HINSTANCE(), 4299, buffer, sizeof buffer), 0) << "missing";
    EXPECT_STREQ(buffer, "");
}

}  // namespace
