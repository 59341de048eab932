// The settings a write test starts from, the file they make, and the
// check that a failed write changed nothing.
#pragma once

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/settings/settings_fixture.h"

inline const char* const NoWindowsDirectory = "Tindo Clock Screensaver: I can't find your Windows directory!\n";
inline const char* const CannotSave = "Tindo Clock Screensaver: I can't save your settings!\n";
inline const char* const OldFile = "[Main]\r\nAlarmMins = 42\r\n[Other]\r\nKeep = me\r\n";

inline void FillSettings() {
    std::strcpy(Settings.InstallDir, "c:\\ssaver");
    std::strcpy(Settings.Language, "eng");
    std::strcpy(Settings.Password, "dhjkel");
    Settings.Sound = 65535;
    Settings.FrequencyTest = -162;
    Settings.DebugFlag = 7;
    Settings.PasswordOn = 7;
    Settings.AlarmHrs = 11;
    Settings.AlarmMins = -5;
    Settings.AlarmOn = 7;
    Settings.MoveClock = -1;
    Settings.SoundOff = 1;
    Settings.KeysPermitted = 0;
}

inline const char* const FilledFile =
    "[Main]\r\n"
    "InstallDir = c:\\ssaver\r\n"
    "Language = eng\r\n"
    "Sound = 65535\r\n"
    "FrequencyTest = -162\r\n"
    "DebugFlag = 1\r\n"
    "PasswordOn = 1\r\n"
    "Password = dhjkel\r\n"
    "AlarmHrs = 11\r\n"
    "AlarmMins = -5\r\n"
    "AlarmOn = 7\r\n"
    "MoveClock = -1\r\n"
    "SoundOff = 1\r\n"
    "KeysPermitted = 0\r\n";

class WriteSettingsTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        FillSettings();
    }
    // The failure must leave the old file byte for byte, no temporary behind
    // and the record as it was.
    void ExpectNothingChanged(const std::string& said, const char* message) {
        EXPECT_EQ(said, message);
        EXPECT_EQ(Ini(), OldFile);
        EXPECT_FALSE(std::filesystem::exists(windir / "tindo.ini.new"));
        SettingsRecord expected;
        std::memset(&expected, 0x5A, sizeof expected);
        expected.LanguageIndex = 0;
        std::swap(expected, Settings);
        FillSettings();
        std::swap(expected, Settings);
        EXPECT_EQ(std::memcmp(&expected, &Settings, sizeof Settings), 0);
    }
};
