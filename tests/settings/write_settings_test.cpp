#include <filesystem>
#include <string>

#include "tests/settings/write_settings_fixture.h"

namespace {

TEST_F(WriteSettingsTest, WritesExactlyTheFourteenLines) {
    WriteIni(OldFile);
    EXPECT_EQ(Write(), "");
    EXPECT_EQ(Ini(), FilledFile) << "other entries and sections are gone";
    EXPECT_FALSE(std::filesystem::exists(windir / "tindo.ini.new"));
}

TEST_F(WriteSettingsTest, ReadsBackAsWritten) {
    Settings.DebugFlag = 1;
    Settings.PasswordOn = 1;
    Write();
    SettingsRecord written = Settings;
    std::memset(&Settings, 0, sizeof Settings);
    ReadSettings();
    EXPECT_STREQ(Settings.InstallDir, written.InstallDir);
    EXPECT_STREQ(Settings.Language, written.Language);
    EXPECT_STREQ(Settings.Password, written.Password);
    EXPECT_EQ(Settings.Sound, written.Sound);
    EXPECT_EQ(Settings.FrequencyTest, written.FrequencyTest);
    EXPECT_EQ(Settings.DebugFlag, written.DebugFlag);
    EXPECT_EQ(Settings.PasswordOn, written.PasswordOn);
    EXPECT_EQ(Settings.AlarmHrs, written.AlarmHrs);
    EXPECT_EQ(Settings.AlarmMins, written.AlarmMins);
    EXPECT_EQ(Settings.AlarmOn, written.AlarmOn);
    EXPECT_EQ(Settings.MoveClock, written.MoveClock);
    EXPECT_EQ(Settings.SoundOff, written.SoundOff);
    EXPECT_EQ(Settings.KeysPermitted, written.KeysPermitted);
}

// A zero byte ends a value where a C string would end, before its blanks
// are trimmed: what is read is what is written and read again.
TEST_F(WriteSettingsTest, AValueCutAtAZeroByteReadsTheSameAfterAWrite) {
    WriteIni(std::string("[Main]\r\nLanguage=a \0fra\r\nInstallDir=d:\\x\t\0\r\n", 44));
    ReadSettings();
    EXPECT_STREQ(Settings.Language, "a");
    EXPECT_STREQ(Settings.InstallDir, "d:\\x");
    Write();
    ReadSettings();
    EXPECT_STREQ(Settings.Language, "a");
    EXPECT_STREQ(Settings.InstallDir, "d:\\x");
}

// A text longer than its field is cut to the field; where the cut falls
// just after blanks, they go too, as the blanks at a value's end always do,
// so that the text reads the same after a write.
TEST_F(WriteSettingsTest, ATextCutAfterABlankReadsTheSameAfterAWrite) {
    const std::string installDir = std::string(125, 'i') + " \t" + "tail";
    const std::string language = std::string(30, 'l') + " " + "tail";
    const std::string password = "p" + std::string(30, ' ') + "tail";
    WriteIni("[Main]\r\nInstallDir = " + installDir + "\r\nLanguage = " + language + "\r\nPassword = " + password +
             "\r\n");
    ReadSettings();
    EXPECT_EQ(std::string(Settings.InstallDir), std::string(125, 'i'));
    EXPECT_EQ(std::string(Settings.Language), std::string(30, 'l'));
    EXPECT_EQ(std::string(Settings.Password), "p");
    Write();
    ReadSettings();
    EXPECT_EQ(std::string(Settings.InstallDir), std::string(125, 'i'));
    EXPECT_EQ(std::string(Settings.Language), std::string(30, 'l'));
    EXPECT_EQ(std::string(Settings.Password), "p");
}

TEST_F(WriteSettingsTest, AnEmptyPasswordWritesAnEmptyValue) {
    Settings.Password[0] = '\0';
    Write();
    EXPECT_NE(Ini().find("\r\nPassword = \r\n"), std::string::npos);
    ReadSettings();
    EXPECT_STREQ(Settings.Password, "");
}

TEST_F(WriteSettingsTest, NoWindowsDirectoryIsMessage1) {
    WriteWholeFile(windir / "file", "x");
    setenv("TINDO_WINDIR", (windir / "file/win").c_str(), 1);
    EXPECT_EQ(Write(), NoWindowsDirectory);
    EXPECT_FALSE(std::filesystem::exists(windir / "file/win"));
    setenv("TINDO_WINDIR", (windir / "file").c_str(), 1);
    EXPECT_EQ(Write(), NoWindowsDirectory) << "a Windows directory that is a regular file";
    EXPECT_EQ(ReadWholeFile(windir / "file"), "x");
}

TEST_F(WriteSettingsTest, ATindoIniThatIsADirectoryIsMessage100) {
    std::filesystem::create_directory(windir / "tindo.ini");
    WriteWholeFile(windir / "tindo.ini/inside", "kept");
    EXPECT_EQ(Write(), CannotSave);
    EXPECT_EQ(ReadWholeFile(windir / "tindo.ini/inside"), "kept");
    EXPECT_FALSE(std::filesystem::exists(windir / "tindo.ini.new"));
}

TEST_F(WriteSettingsTest, ANewFileThatCannotBeCreatedIsMessage100) {
    WriteIni(OldFile);
    std::filesystem::create_directory(windir / "tindo.ini.new");
    std::string said = Write();
    std::filesystem::remove(windir / "tindo.ini.new");
    ExpectNothingChanged(said, CannotSave);
}

// The disk full from the first byte or part-way through the lines.
TEST_F(WriteSettingsTest, AFullDiskIsMessage100) {
    for (int64_t room : {int64_t(0), int64_t(1), int64_t(100), int64_t(std::strlen(FilledFile)) - 1}) {
        SCOPED_TRACE(room);
        WriteIni(OldFile);
        std::string said;
        {
            FullDisk disk(room);
            said = Write();
        }
        ExpectNothingChanged(said, CannotSave);
    }
}

}  // namespace
