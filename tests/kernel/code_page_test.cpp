// Windows ANSI (code page 1252) to Unicode, and to UTF-8 for the host.
#include <gtest/gtest.h>

#include <string>

#include "win16/kernel/code_page.h"

namespace {

// One row: a byte, the character it stands for and that character's UTF-8. The last is a C string,
// so byte 0 could not have a row: its text would read as empty.
struct ByteCase {
    unsigned char byte;
    char32_t unicode;
    const char* utf8;
};

class CodePageTest : public ::testing::TestWithParam<ByteCase> {};

TEST_P(CodePageTest, ByteToCharacterAndUtf8) {
    const ByteCase& c = GetParam();
    EXPECT_EQ(kernel::AnsiToUnicode(c.byte), c.unicode);
    EXPECT_EQ(kernel::UnicodeToAnsi(c.unicode), c.byte);
    EXPECT_EQ(kernel::AnsiToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
}

// Names are built from the byte in decimal, such as byte128 for 0x80. gtest wants them unique, so
// a byte can have one row only.
INSTANTIATE_TEST_SUITE_P(
    Bytes, CodePageTest,
    ::testing::Values(ByteCase{'A', U'A', "A"}, ByteCase{0x7F, 0x7F, "\x7F"},
                      ByteCase{0x80, U'\u20AC', "\xE2\x82\xAC"},  // euro sign
                      ByteCase{0x81, 0x81, "\xC2\x81"},           // undefined: kept
                      ByteCase{0x8C, U'\u0152', "\xC5\x92"},      // OE ligature
                      ByteCase{0x92, U'\u2019', "\xE2\x80\x99"},  // right single quotation mark
                      ByteCase{0x9F, U'\u0178', "\xC5\xB8"},      // Y with diaeresis
                      ByteCase{0xA0, 0xA0, "\xC2\xA0"}, ByteCase{0xE9, U'\u00E9', "\xC3\xA9"},
                      ByteCase{0xDF, U'\u00DF', "\xC3\x9F"}, ByteCase{0xFF, U'\u00FF', "\xC3\xBF"}),
    [](const auto& info) { return "byte" + std::to_string(info.param.byte); });

// Going there and back for all 256 bytes shows that no two share a character. Undefined bytes
// count too, and a -1 would fail.
TEST(CodePage, EveryByteHasItsOwnCharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        EXPECT_EQ(kernel::UnicodeToAnsi(kernel::AnsiToUnicode(static_cast<unsigned char>(byte))), byte);
    }
}

TEST(CodePage, CharactersOutsideTheCodePageHaveNoByte) {
    EXPECT_EQ(kernel::UnicodeToAnsi(U'\u0175'), -1) << "w with circumflex";
    EXPECT_EQ(kernel::UnicodeToAnsi(U'\u0177'), -1) << "y with circumflex";
    // The character 0x80 is not the byte 0x80, whose character is U+20AC, so it has no way back.
    EXPECT_EQ(kernel::UnicodeToAnsi(0x80), -1) << "a C1 control that 1252 puts the euro on";
}

TEST(CodePage, TextsAreConvertedWhole) {
    EXPECT_EQ(kernel::AnsiToUtf8("Configuraci\xF3n"), "Configuraci\xC3\xB3n");
    // The literals are split because a hex escape swallows every hex digit after it, and the "a"
    // of "alarme" is one.
    EXPECT_EQ(kernel::AnsiToUtf8("l\x92" "alarme \x80"), "l\xE2\x80\x99" "alarme \xE2\x82\xAC");
    EXPECT_EQ(kernel::AnsiToUtf8(""), "");
}

}  // namespace
