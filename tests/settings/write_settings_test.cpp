#include <filesystem>
#include <fstream>
#include <iterator>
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
    // Any non-zero value of these two is written as 1, so the 7s from FillSettings would not read
    // back equal.
    Settings.DebugFlag = 1;
    Settings.PasswordOn = 1;
    Write();
    SettingsRecord written = Settings;
    // Clears the record so that the values compared below must come from the file.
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

// Each save replaces the file the last one made, and reads back as saved.
TEST_F(WriteSettingsTest, EverySaveOverAnExistingFileKeepsTheNewSettings) {
    WriteIni(OldFile);
    for (int16_t minutes : {1, 2, 3}) {
        Settings.AlarmMins = minutes;
        EXPECT_EQ(Write(), "") << minutes;
        Settings.AlarmMins = 0;
        ReadSettings();
        EXPECT_EQ(Settings.AlarmMins, minutes);
        EXPECT_FALSE(std::filesystem::exists(windir / "tindo.ini.new"));
    }
}

// Bytes are bytes, whatever the system: CR LF stays CR LF, a DOS end-of-file
// byte is only a byte, and the directory may be named in any script.
TEST_F(WriteSettingsTest, TheSameBytesRoundTripInADirectoryWithANonAsciiName) {
    const std::string dir = windir / "R\xC3\xA9glages \xE6\x97\xA5";
    const std::filesystem::path native(std::u8string(dir.begin(), dir.end()));
    setenv("TINDO_WINDIR", dir.c_str(), 1);
    const std::string file =
        "[Main]\r\n"
        "InstallDir = c:\\ssaver\r\n"
        "Language = eng\r\n"
        "Sound = 3\r\n"
        "FrequencyTest = 5\r\n"
        "DebugFlag = 0\r\n"
        "PasswordOn = 1\r\n"
        "Password = a\x1a\x0d\x0a"
        "b\r\n"
        "AlarmHrs = 4\r\n"
        "; \x1a\r\n"
        "AlarmMins = 17\r\n"
        "AlarmOn = 1\r\n"
        "MoveClock = 1\r\n"
        "SoundOff = 0\r\n"
        "KeysPermitted = 2\r\n";
    EXPECT_EQ(Write(), "") << "the directory is made by the first save";
    std::ofstream(native / "tindo.ini", std::ios::binary | std::ios::trunc) << file;
    ReadSettings();
    EXPECT_EQ(Settings.AlarmMins, 17) << "read past the end-of-file byte";
    EXPECT_EQ(Settings.KeysPermitted, 2);
    EXPECT_STREQ(Settings.Password, "a\x1a");
    EXPECT_EQ(Write(), "");
    std::ifstream in(native / "tindo.ini", std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string expected = file;
    expected.replace(expected.find("\x0d\x0a" "b\r\n"), 5, "\r\n");
    expected.erase(expected.find("; \x1a\r\n"), 5);
    EXPECT_EQ(written, expected);
}

// A zero byte ends a value where a C string would end, before its blanks
// are trimmed: what is read is what is written and read again.
TEST_F(WriteSettingsTest, AValueCutAtAZeroByteReadsTheSameAfterAWrite) {
    // 44 is the full byte count, 8 + 17 + 19 for the three lines. Without it the string would stop
    // at the first zero byte.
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
    // Each text puts its blanks right before the cut: 125 + 2 = 127 characters, and 30 + 1 = 31
    // and 1 + 30 = 31 for the others. Trimming then leaves 125, 30 and 1.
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
    // The blank after the equals sign is written even when no value follows it.
    EXPECT_NE(Ini().find("\r\nPassword = \r\n"), std::string::npos);
    ReadSettings();
    EXPECT_STREQ(Settings.Password, "");
}

TEST_F(WriteSettingsTest, NoWindowsDirectoryIsMessage1) {
    WriteWholeFile(windir / "file", "x");
    // A path below a regular file cannot exist, and WriteSettings must not try to make the
    // directory. The second half names the regular file itself.
    setenv("TINDO_WINDIR", (windir / "file/win").c_str(), 1);
    EXPECT_EQ(Write(), NoWindowsDirectory);
    EXPECT_FALSE(std::filesystem::exists(windir / "file/win"));
    setenv("TINDO_WINDIR", (windir / "file").c_str(), 1);
    EXPECT_EQ(Write(), NoWindowsDirectory) << "a Windows directory that is a regular file";
    EXPECT_EQ(ReadWholeFile(windir / "file"), "x");
}

TEST_F(WriteSettingsTest, ATindoIniThatIsADirectoryIsMessage100) {
    std::filesystem::create_directory(windir / "tindo.ini");
    // Something inside the directory shows that it is neither replaced nor emptied.
    WriteWholeFile(windir / "tindo.ini/inside", "kept");
    EXPECT_EQ(Write(), CannotSave);
    EXPECT_EQ(ReadWholeFile(windir / "tindo.ini/inside"), "kept");
    EXPECT_FALSE(std::filesystem::exists(windir / "tindo.ini.new"));
}

TEST_F(WriteSettingsTest, ANewFileThatCannotBeCreatedIsMessage100) {
    WriteIni(OldFile);
    std::filesystem::create_directory(windir / "tindo.ini.new");
    std::string said = Write();
    // Must go before the check, which expects that no tindo.ini.new exists.
    std::filesystem::remove(windir / "tindo.ini.new");
    ExpectNothingChanged(said, CannotSave);
}

// The disk full from the first byte or part-way through the lines.
TEST_F(WriteSettingsTest, AFullDiskIsMessage100) {
    // The last value is one byte short of the whole file, so that just the final byte does not
    // fit.
    for (int64_t room : {int64_t(0), int64_t(1), int64_t(100), int64_t(std::strlen(FilledFile)) - 1}) {
        SCOPED_TRACE(room);
        WriteIni(OldFile);
        std::string said;
        {
            // The block ends the full disk before the check and before the next round writes its
            // old file.
            FullDisk disk(room);
            said = Write();
        }
        ExpectNothingChanged(said, CannotSave);
    }
}

}  // namespace
