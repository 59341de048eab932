/*
 * Feeds ReadSettings with files written beforehand and checks what lands in the shared Settings
 * record. A test puts its tindo.ini, or in one case win.ini too, in place first, since the values
 * are compared right after the call. Besides the values taken straight from the file, the tests
 * pin down two derived fields, AlarmAngle and LanguageIndex, and what remains when the input is
 * damaged, too long or cannot be read at all.
 */
#include <string>

#include "tests/case_name.h"
#include "tests/portable.h"
#include "tests/settings/settings_fixture.h"

namespace {

using namespace std::string_literals;

TEST_F(SettingsTest, DefaultsWithoutAnyFile) {
    ReadSettings();
    EXPECT_STREQ(Settings.InstallDir, "c:\\ssaver");
    EXPECT_STREQ(Settings.Language, "eng");
    EXPECT_STREQ(Settings.Password, "");
    EXPECT_EQ(Settings.DebugFlag, 0);
    EXPECT_EQ(Settings.Sound, 1);
    EXPECT_EQ(Settings.FrequencyTest, 162);
    EXPECT_EQ(Settings.AlarmHrs, 0);
    EXPECT_EQ(Settings.AlarmMins, 0);
    EXPECT_EQ(Settings.AlarmOn, 0);
    EXPECT_EQ(Settings.SoundOff, 0);
    EXPECT_EQ(Settings.MoveClock, 0);
    EXPECT_EQ(Settings.KeysPermitted, 0);
    EXPECT_EQ(Settings.PasswordOn, 0);
    EXPECT_EQ(Settings.AlarmAngle, 0);
    EXPECT_EQ(Settings.LanguageIndex, 0);
}

TEST_F(SettingsTest, WinIniLanguageIsTheDefault) {
    WriteWinIni("[Intl]\r\nsLanguage=fra\r\n");
    ReadSettings();
    EXPECT_STREQ(Settings.Language, "fra");
    EXPECT_EQ(Settings.LanguageIndex, 1);
    // win.ini still says fra here, so this shows that the entry in tindo.ini outranks it.
    WriteIni("[Main]\r\nLanguage = cym\r\n");
    ReadSettings();
    EXPECT_STREQ(Settings.Language, "cym");
    EXPECT_EQ(Settings.LanguageIndex, 5);
}

TEST_F(SettingsTest, ValuesAsWritten) {
    WriteIni(
        "[Main]\r\nInstallDir = d:\\pics\r\nLanguage = deu\r\nSound = 0\r\nFrequencyTest = -40\r\n"
        "DebugFlag = 7\r\nPasswordOn = 7\r\nPassword = dhei\r\nAlarmHrs = 7\r\nAlarmMins = -5\r\n"
        "AlarmOn = 7\r\nMoveClock = 2\r\nSoundOff = 3\r\nKeysPermitted = abc\r\n");
    ReadSettings();
    EXPECT_STREQ(Settings.InstallDir, "d:\\pics");
    EXPECT_STREQ(Settings.Password, "dhei");
    EXPECT_EQ(Settings.Sound, 0);
    EXPECT_EQ(Settings.FrequencyTest, -40);
    EXPECT_EQ(Settings.DebugFlag, 1) << "any non-zero value is stored as 1";
    EXPECT_EQ(Settings.PasswordOn, 7) << "stored as read";
    EXPECT_EQ(Settings.AlarmHrs, 7);
    EXPECT_EQ(Settings.AlarmMins, -5);
    EXPECT_EQ(Settings.AlarmOn, 7);
    EXPECT_EQ(Settings.MoveClock, 2);
    EXPECT_EQ(Settings.SoundOff, 3);
    EXPECT_EQ(Settings.KeysPermitted, 0) << "no digits read as 0";
    // Thirty degrees an hour and half a degree a minute, with the half cut towards zero: -5 / 2 is
    // -2, so the angle is 208.
    EXPECT_EQ(Settings.AlarmAngle, int16_t(-5 / 2 + 7 * 30));
    EXPECT_EQ(Settings.LanguageIndex, 2);
}

struct AlarmCase {
    int16_t hrsInFile;
    int16_t minsInFile;
    int16_t hrs;
    int16_t angle;
};

class AlarmReadTest : public SettingsTest, public ::testing::WithParamInterface<AlarmCase> {};

// Hours of 12 or more lose 12 a single time, with no modulo, and the angle is worked out from the
// folded hours. The minutes are stored as they stand.
TEST_P(AlarmReadTest, HoursFoldOnceAndGiveTheAngle) {
    const AlarmCase& c = GetParam();
    WriteIni("[Main]\r\nAlarmHrs = " + std::to_string(c.hrsInFile) + "\r\nAlarmMins = " +
             std::to_string(c.minsInFile) + "\r\n");
    ReadSettings();
    EXPECT_EQ(Settings.AlarmHrs, c.hrs);
    EXPECT_EQ(Settings.AlarmMins, c.minsInFile);
    EXPECT_EQ(Settings.AlarmAngle, c.angle);
}

// 24 becomes 12 and 360 degrees, not 0. 11:59 gives 330 + 29 = 359. Negative hours are not folded:
// -1 and -3 give -30 - 1 = -31. For 2000 the product 1988 * 30 = 59640 does not fit int16_t, and
// the expected angle is the wrapped value, -5896.
INSTANTIATE_TEST_SUITE_P(Cases, AlarmReadTest,
                         ::testing::Values(AlarmCase{13, 0, 1, 30}, AlarmCase{12, 0, 0, 0}, AlarmCase{23, 0, 11, 330},
                                           AlarmCase{24, 0, 12, 360}, AlarmCase{11, 59, 11, 359},
                                           AlarmCase{3, 1, 3, 90}, AlarmCase{0, 59, 0, 29},
                                           AlarmCase{-1, -3, -1, -31}, AlarmCase{2000, 0, 1988, int16_t(1988 * 30)}),
                         [](const auto& info) {
                             return CaseName("hours " + std::to_string(info.param.hrsInFile) + " minutes " +
                                             std::to_string(info.param.minsInFile));
                         });

struct LanguageCase {
    const char* language;
    int16_t index;  // 7: no row matched, the index stayed
};

class LanguageTest : public SettingsTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, FirstTwoLettersChooseTheRow) {
    WriteIni(std::string("[Main]\r\nLanguage = ") + GetParam().language + "\r\n");
    // No row of the table carries 7, so finding it afterwards means that ReadSettings left the
    // index alone. An unknown language keeps the earlier index instead of falling back to 0.
    Settings.LanguageIndex = 7;
    ReadSettings();
    EXPECT_EQ(Settings.LanguageIndex, GetParam().index) << GetParam().language;
}

// Case does not matter, and "ESP" and "spa" both reach 4 because the table holds two codes for
// that index. A single letter is too short to match a row.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageTest,
                         ::testing::Values(LanguageCase{"deu", 2}, LanguageCase{"ESP", 4}, LanguageCase{"cym", 5},
                                           LanguageCase{"fra", 1}, LanguageCase{"eng", 0}, LanguageCase{"ita", 3},
                                           LanguageCase{"spa", 4}, LanguageCase{"wel", 5}, LanguageCase{"GER", 2},
                                           LanguageCase{"nld", 7}, LanguageCase{"E", 7}, LanguageCase{"", 7},
                                           LanguageCase{"e\xe9", 7}),
                         [](const auto& info) { return CaseName(info.param.language); });

// LanguageIndex is not the row number: the last three rows are second codes for 2, 4 and 5, which
// is how "deu" and "GER" both give 2. A change to the table has to be repeated in both arrays
// here.
TEST_F(SettingsTest, TheTableHasNineRowsInOrder) {
    const char* codes[] = {"En", "Fr", "Ge", "It", "Sp", "We", "De", "Es", "Cy"};
    const int16_t indexes[] = {0, 1, 2, 3, 4, 5, 2, 4, 5};
    for (int i = 0; i < 9; ++i) {
        EXPECT_STREQ(LanguageCodeTable[i].Code, codes[i]);
        EXPECT_EQ(LanguageCodeTable[i].LanguageIndex, indexes[i]);
    }
}

// Turning a field into a std::string reads up to its terminator, so an exact match also shows that
// the cut text is terminated. AlarmMins stands last to prove that the surplus of a long line is
// not taken for further entries.
TEST_F(SettingsTest, OverLongTextsAreCutToTheirFields) {
    WriteIni("[Main]\r\nInstallDir = " + std::string(300, 'i') + "\r\nLanguage = " + std::string(50, 'l') +
             "\r\nPassword = " + std::string(40, 'p') + "\r\nAlarmMins = 9\r\n");
    ReadSettings();
    EXPECT_EQ(std::string(Settings.InstallDir), std::string(127, 'i'));
    EXPECT_EQ(std::string(Settings.Language), std::string(31, 'l'));
    EXPECT_EQ(std::string(Settings.Password), std::string(31, 'p'));
    EXPECT_EQ(Settings.AlarmMins, 9);
}

struct BadFileCase {
    const char* what;
    // A std::string because the binary case contains zero bytes, which its s literal keeps; as a C
    // string it would end at its very first byte.
    std::string content;
};

class BadFileTest : public SettingsTest, public ::testing::WithParamInterface<BadFileCase> {};

// Every damaged file still yields AlarmMins 17 from its one good line, and the
// defaults for the rest.
TEST_P(BadFileTest, ReadsWhatCanBeRead) {
    WriteIni(GetParam().content);
    ReadSettings();
    EXPECT_EQ(Settings.AlarmMins, 17) << GetParam().what;
    EXPECT_EQ(Settings.FrequencyTest, 162) << GetParam().what;
    EXPECT_STREQ(Settings.InstallDir, "c:\\ssaver") << GetParam().what;
}

// The expected 17 fixes several rules. Entries ahead of [Main] do not count, so AlarmMins 3 and
// FrequencyTest 1 are passed over; of two equal keys the first wins, 17 and not 18; a second
// [Main] is still read; a bare CR or LF ends a line; the last line needs no line end; and a line
// of over a megabyte does not hide the one after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFileTest,
    ::testing::Values(
        BadFileCase{"garbage lines", "#!/bin/sh\r\n[Main]\r\nthis is not = an entry line at all =\r\n=\r\n[[[\r\n"
                                     "[Main]\r\nAlarmMins=17\r\n"},
        BadFileCase{"no section", "AlarmMins = 3\r\nFrequencyTest = 1\r\n[Main]\r\nAlarmMins = 17\r\n"},
        BadFileCase{"duplicate keys", "[Main]\r\nAlarmMins = 17\r\nAlarmMins = 18\r\n"},
        BadFileCase{"binary bytes", "\x00\x01\xfe\xff\x1a\r\n[Main]\r\n\x7f\x80=\x00\r\nAlarmMins=17"s},
        BadFileCase{"CR-only line ends", "[Main]\rInstallDir\rAlarmMins = 17\r"},
        BadFileCase{"LF-only line ends", "[Main]\nAlarmMins = 17\n"},
        BadFileCase{"over-long line", "[Main]\r\nX=" + std::string(1 << 20, 'x') + "\r\nAlarmMins = 17\r\n"}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(SettingsTest, ATindoIniThatIsADirectoryGivesTheDefaults) {
    // The name exists but holds no text to read, which must end the same way as having no file.
    std::filesystem::create_directory(windir / "tindo.ini");
    ReadSettings();
    EXPECT_STREQ(Settings.InstallDir, "c:\\ssaver");
    EXPECT_EQ(Settings.Sound, 1);
}

TEST_F(SettingsTest, NoWindowsDirectoryGivesTheDefaults) {
    // A regular file stands where a parent directory is needed, so file/win can neither exist nor
    // be created.
    WriteWholeFile(windir / "file", "x");
    setenv("TINDO_WINDIR", (windir / "file/win").c_str(), 1);
    ReadSettings();
    EXPECT_STREQ(Settings.Language, "eng");
    EXPECT_EQ(Settings.FrequencyTest, 162);
}

}  // namespace
