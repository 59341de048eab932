// The way the saver keeps its settings, through KERNEL alone: a new file
// beside the old one, closed (made durable), then renamed over it. Bytes
// stay bytes, each save replaces the last, and a failed one keeps it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/kernel/scratch.h"
#include "win16/windows.h"

namespace {

class SaveCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A directory named outside Latin-1, not there yet.
        windir = scratch / "R\xC3\xA9glages \xE6\x97\xA5";
        setenv("TINDO_WINDIR", windir.c_str(), 1);
        char buffer[256];
        const UINT length = GetWindowsDirectory(buffer, sizeof buffer);
        ASSERT_GT(length, 0u);
        dir = std::string(buffer, length);
        ini = dir + "\\tindo.ini";
        fresh = ini + ".new";
    }
    bool Save(const std::string& text) {
        OFSTRUCT info;
        HFILE file = OpenFile(fresh.c_str(), &info, OF_CREATE | OF_WRITE);
        if (file == HFILE_ERROR) return false;
        const bool written = _lwrite(file, text.data(), UINT(text.size())) == text.size();
        return _lclose(file) == 0 && written && MoveFileReplace(fresh.c_str(), ini.c_str());
    }
    std::string Bytes() {
        OFSTRUCT info;
        HFILE file = OpenFile(ini.c_str(), &info, OF_READ);
        if (file == HFILE_ERROR) return "(none)";
        std::string bytes(1024, '\0');
        bytes.resize(_lread(file, bytes.data(), UINT(bytes.size())));
        _lclose(file);
        return bytes;
    }
    ScratchDir scratch;
    std::string windir, dir, ini, fresh;
};

TEST_F(SaveCycleTest, EverySaveReplacesTheLastByteForByte) {
    for (int minutes : {17, 5, 42}) {
        const std::string text = "[Main]\r\n; \x1a\r\nAlarmMins = " + std::to_string(minutes) + "\r\n\xE9\x1a\n";
        ASSERT_TRUE(Save(text)) << minutes;
        EXPECT_EQ(Bytes(), text);
        EXPECT_EQ(GetPrivateProfileInt("Main", "AlarmMins", 0, "tindo.ini"), UINT(minutes)) << "read past 0x1A";
    }
    OFSTRUCT info;
    EXPECT_EQ(OpenFile(fresh.c_str(), &info, OF_READ), HFILE_ERROR) << "nothing left beside it";
}

TEST_F(SaveCycleTest, ASaveThatCannotBeMadeKeepsTheFileBefore) {
    ASSERT_TRUE(Save("[Main]\r\nAlarmMins = 17\r\n"));
    const std::string inDir = dir + "/tindo.ini.new";
    std::filesystem::create_directory(std::filesystem::path(std::u8string(inDir.begin(), inDir.end())));
    EXPECT_FALSE(Save("[Main]\r\nAlarmMins = 5\r\n"));
    EXPECT_EQ(Bytes(), "[Main]\r\nAlarmMins = 17\r\n");
    EXPECT_EQ(GetPrivateProfileInt("Main", "AlarmMins", 0, "tindo.ini"), 17u);
}

}  // namespace
