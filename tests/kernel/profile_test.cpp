/*
 * Looks up entries in INI text and checks the value, the length and the default that come back.
 * SetUp points TINDO_WINDIR at a fresh directory, where the tests write the files that the profile
 * calls then read by bare name. One table of texts runs twice, through a file and through
 * kernel::FindProfileEntryInText, so both ways in must agree. The integer cases have a table of
 * their own, and the single tests cover missing files, buffer sizes, DOS paths and WIN.INI.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/case_name.h"
#include "tests/kernel/scratch.h"
#include "tests/portable.h"
#include "win16/kernel/profile_reader.h"
#include "win16/windows.h"

namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("TINDO_WINDIR", windir.path().c_str(), 1); }
    // "DEF" is what a missing entry reads as, so no case may use it as a real value. size may go
    // up to the 512 bytes of buffer; the usual 64 leaves room for 63 characters. The length check
    // holds for cut texts too, as the call returns what it stored without the zero.
    std::string Read(const char* section, const char* key, int16_t size = 64, const char* file = "test.ini") {
        char buffer[512];
        int16_t length = GetPrivateProfileString(section, key, "DEF", buffer, size, file);
        EXPECT_EQ(length, static_cast<int16_t>(std::string(buffer).size()));
        return buffer;
    }
    ScratchDir windir;
};

// content is a std::string because some texts hold zero bytes, where a plain C string would end.
struct TextCase {
    const char* what;
    std::string content;
    const char* section;
    const char* key;
    const char* expected;
};

// Takes the parameter through WithParamInterface, since TestWithParam would bring in a second
// ::testing::Test base beside the one ProfileTest has.
class ProfileTextTest : public ProfileTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ProfileTextTest, FindsTheEntryOrGivesTheDefault) {
    const TextCase& c = GetParam();
    WriteWholeFile(windir / "test.ini", c.content);
    EXPECT_EQ(Read(c.section, c.key), c.expected) << c.what;
}

// The entry for text already in memory (what a fuzz target feeds) reads
// every case as the file does.
TEST_P(ProfileTextTest, TextInMemoryReadsAsTheFile) {
    const TextCase& c = GetParam();
    // A marker no row expects: if it is still there after a failed search, the output was left
    // alone.
    std::string value = "untouched";
    bool found = kernel::FindProfileEntryInText(c.content, c.section, c.key, &value);
    std::string expected = c.expected;
    EXPECT_EQ(found ? value : "DEF", expected.substr(0, 63)) << c.what;
    if (!found) {
        EXPECT_EQ(value, "untouched") << c.what;
    }
}

// Rows with a zero byte give their length by hand, or the string would stop at that byte. The
// value is cut at the zero first and trimmed after: "a \0z " becomes "a " and then "a", where
// trimming first would leave the blank. In the garbage row "[Main" has no closing bracket and
// still opens the section. A repeated section is searched further when its first part lacks the
// key.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileTextTest,
    ::testing::Values(
        TextCase{"plain", "[Main]\r\nKey=value\r\n", "Main", "Key", "value"},
        TextCase{"blanks around key and value", "[Main]\r\n  Key \t=  two words \t\r\n", "Main", "Key",
                 "two words"},
        TextCase{"blanks in the section line", "  [ Main ]  \r\nKey=v\r\n", "Main", "Key", "v"},
        TextCase{"section and key in another case", "[mAIN]\r\nkEY=v\r\n", "Main", "Key", "v"},
        TextCase{"comment line is no entry", "[Main]\r\n;Key=hidden\r\nKey=shown\r\n", "Main", "Key", "shown"},
        TextCase{"first duplicate wins", "[Main]\r\nKey=first\r\nKey=second\r\n", "Main", "Key", "first"},
        TextCase{"first of a repeated section wins", "[Main]\r\nKey=a\r\n[Other]\r\nKey=b\r\n[Main]\r\nKey=c\r\n",
                 "Main", "Key", "a"},
        TextCase{"a repeated section adds entries", "[Main]\r\nA=1\r\n[Other]\r\n[Main]\r\nKey=c\r\n", "Main",
                 "Key", "c"},
        TextCase{"key in another section", "[Other]\r\nKey=v\r\n", "Main", "Key", "DEF"},
        TextCase{"no section at all", "Key=v\r\n", "Main", "Key", "DEF"},
        TextCase{"missing key", "[Main]\r\nOther=v\r\n", "Main", "Key", "DEF"},
        TextCase{"empty value is present", "[Main]\r\nKey=\r\n", "Main", "Key", ""},
        TextCase{"value holding an equals sign", "[Main]\r\nKey=a=b\r\n", "Main", "Key", "a=b"},
        TextCase{"LF-only line ends", "[Main]\nA=1\nKey=lf\n", "Main", "Key", "lf"},
        TextCase{"CR-only line ends", "[Main]\rA=1\rKey=cr\r", "Main", "Key", "cr"},
        TextCase{"no line end at the end", "[Main]\r\nKey=last", "Main", "Key", "last"},
        TextCase{"garbage lines around the entry",
                 "garbage\r\n[\r\n=nokey\r\n]]]\r\n[Main\r\nno equals here\r\nKey=ok\r\n", "Main", "Key", "ok"},
        TextCase{"binary bytes", std::string("\x01\xff\x00[junk\x7f\r\n[Main]\r\nKey=b\xe9t\x00z\r\n", 30), "Main",
                 "Key", "b\xe9t"},
        TextCase{"over-long line before the entry",
                 "[Main]\r\nJunk=" + std::string(200000, 'x') + "\r\nKey=after\r\n", "Main", "Key", "after"},
        TextCase{"a zero byte ends the value before its blanks are trimmed", std::string("[Main]\r\nKey=a \0z \r\n", 19),
                 "Main", "Key", "a"},
        TextCase{"a value of blanks before a zero byte", std::string("[Main]\r\nKey= \t\0x\r\n", 18), "Main", "Key",
                 ""},
        TextCase{"empty file", "", "Main", "Key", "DEF"}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(ProfileTest, MissingFileGivesTheDefault) { EXPECT_EQ(Read("Main", "Key"), "DEF"); }

// On POSIX a directory can be opened for reading and fails at the read itself, so a successful
// open does not prove there is a file.
TEST_F(ProfileTest, AFileThatIsADirectoryReadsAsMissing) {
    std::filesystem::create_directory(windir / "test.ini");
    EXPECT_EQ(Read("Main", "Key"), "DEF");
}

TEST_F(ProfileTest, TextIsCutToTheBufferCountingTheZero) {
    WriteWholeFile(windir / "test.ini", "[Main]\r\nKey=abcdefgh\r\nLong=" + std::string(100000, 'y') + "\r\n");
    // The size counts the zero: 4 leaves three characters, 9 just fits all eight, and 1 leaves
    // room for the zero alone.
    EXPECT_EQ(Read("Main", "Key", 4), "abc");
    EXPECT_EQ(Read("Main", "Key", 9), "abcdefgh");
    EXPECT_EQ(Read("Main", "Key", 1), "");
    // The full value of 100000 characters would not fit the int16_t result; the length returned is
    // that of the 127 characters stored.
    EXPECT_EQ(Read("Main", "Long", 128), std::string(127, 'y'));
    char buffer[8] = "xxxxxxx";
    // The default is cut by the same rule: size 5 gives "defa" and a length of 4, although the
    // array itself has 8 bytes.
    EXPECT_EQ(GetPrivateProfileString("Main", "Missing", "defaulttext", buffer, 5, "test.ini"), 4);
    EXPECT_STREQ(buffer, "defa");
}

TEST_F(ProfileTest, PathsWithDirectoriesAreDosPaths) {
    std::filesystem::create_directory(windir / "sub");
    WriteWholeFile(windir / "sub/my.ini", "[Main]\r\nKey=here\r\n");
    // Joins a host path with backslashes, so both kinds of separator have to work within one name.
    std::string mixed = windir.path() + "\\sub\\my.ini";
    EXPECT_EQ(Read("Main", "Key", 64, mixed.c_str()), "here");
    // The variable carries the drive letter in upper case while the path below uses a lower-case
    // q, so the letter's case must not matter.
    setenv("TINDO_DRIVE_Q", windir.path().c_str(), 1);
    EXPECT_EQ(Read("Main", "Key", 64, "q:\\sub\\my.ini"), "here");
}

TEST_F(ProfileTest, WinIniIsInTheWindowsDirectory) {
    WriteWholeFile(windir / "win.ini", "[Intl]\r\nsLanguage=deu\r\n[Tindo]\r\nLog=1\r\n");
    char buffer[32];
    // Section and key are asked for in other cases than the file has them, and no file name is
    // passed: these calls read win.ini by themselves.
    EXPECT_EQ(GetProfileString("intl", "SLANGUAGE", "eng", buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "deu");
    EXPECT_EQ(GetProfileInt("Tindo", "Log", 0), 1u);
    EXPECT_EQ(GetProfileInt("Tindo", "Debugging", 0), 0u);
}

// expected is unsigned because the call returns a UINT, so a negative entry or default comes back
// as its 16-bit pattern: -5 as 65531 and -3 as 65533.
struct IntCase {
    const char* entry;  // null: no entry
    int16_t defaultValue;
    UINT expected;
};

class ProfileIntTest : public ProfileTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(ProfileIntTest, ReadsSignedDecimals) {
    const IntCase& c = GetParam();
    std::string content = "[Main]\r\n";
    // A null entry leaves the section empty, while "" writes "Key=", which is an entry without
    // digits. The first gives the default, the second 0.
    if (c.entry) content += std::string("Key=") + c.entry + "\r\n";
    WriteWholeFile(windir / "test.ini", content);
    EXPECT_EQ(GetPrivateProfileInt("Main", "Key", c.defaultValue, "test.ini"), c.expected)
        << (c.entry ? c.entry : "(missing)");
}

// The default 7 appears where the entry is missing; text without a number, such as "abc", gives 0.
// Reading stops at the first character that does not fit, so "12abc" is 12 and "- 3" ends at the
// blank before any digit. Large numbers match their low 16 bits: 65536 gives 0, and twenty nines
// give 65535, as 10^20 is a multiple of 65536.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileIntTest,
                         ::testing::Values(IntCase{"42", 7, 42}, IntCase{"  +12  ", 7, 12}, IntCase{"-5", 7, UINT(-5)},
                                           IntCase{"12abc", 7, 12}, IntCase{"abc", 7, 0}, IntCase{"", 7, 0},
                                           IntCase{"- 3", 7, 0}, IntCase{"65535", 7, 65535},
                                           IntCase{"65536", 7, 0}, IntCase{"99999999999999999999", 7, 65535},
                                           IntCase{nullptr, 7, 7}, IntCase{nullptr, -3, UINT(-3)}),
    [](const auto& info) {
        // Two rows have no entry and differ in the default alone, so the default goes into the
        // name to keep the names apart.
        if (!info.param.entry) return CaseName("no entry default " + std::to_string(info.param.defaultValue));
        return CaseName(std::string("entry ") + (*info.param.entry ? info.param.entry : "empty"));
    });

}  // namespace
