// The dialog font: built in for every face the platform asks for, with a
// glyph for every character of the code page, measured as Windows measures
// dialog base units, and a clear fallback for a size not built in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "win16/gdi/font_face.h"
#include "win16/gdi/text.h"
#include "win16/kernel/code_page.h"

namespace {

class FontTest : public ::testing::Test {
protected:
    void SetUp() override { gdi::ResetFonts(); }
    void TearDown() override { gdi::ResetFonts(); }
};

TEST_F(FontTest, DialogFontIsFoundAt96Dpi) {
    const gdi::Font* font = gdi::FindFont("MS Sans Serif", 8, false);
    ASSERT_TRUE(gdi::CanDraw(font));
    const gdi::FontMetrics metrics = gdi::MetricsOf(font);
    // 8 points at 96 dpi is a cell of about 13 pixels.
    EXPECT_GE(metrics.height, 12);
    EXPECT_LE(metrics.height, 14);
    EXPECT_GT(metrics.ascent, metrics.height / 2);
    EXPECT_EQ(font, gdi::FindFont("MS Sans Serif", 8, false));
}

TEST_F(FontTest, BaseUnitsAreTheAverageLetterWidthAndTheCellHeight) {
    const gdi::Font* font = gdi::FindFont("MS Sans Serif", 8, false);
    const int letters = gdi::TextWidth(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const gdi::BaseUnits units = gdi::DialogBaseUnits(font);
    // Adding 26, half of 52, rounds to the nearest pixel: a total of 338 gives 364 / 52 = 7, where
    // plain division gives 6.
    EXPECT_EQ(units.x, (letters + 26) / 52);
    EXPECT_EQ(units.y, gdi::MetricsOf(font).height);
}

TEST_F(FontTest, ASizeNotBuiltInWritesOneLineAndMeasuresWithTheFallback) {
    testing::internal::CaptureStderr();
    const gdi::Font* font = gdi::FindFont("MS Sans Serif", 12, false);
    gdi::FindFont("MS Sans Serif", 12, true);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(gdi::CanDraw(font));
    EXPECT_EQ(gdi::DialogBaseUnits(font).x, 6);
    EXPECT_EQ(gdi::DialogBaseUnits(font).y, 13);
    EXPECT_EQ(gdi::TextWidth(font, "abc"), 18);
    EXPECT_NE(errors.find("\"MS Sans Serif\" 12 pt"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
}

// The faces USER asks for: the dialogs' and message boxes' "MS Sans Serif"
// and the captions' "System".
struct FaceCase {
    const char* family;
    int16_t points;
    bool bold;
    int16_t minHeight, maxHeight;  // the cell at 96 dpi
};

class BuiltInFaceTest : public FontTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(BuiltInFaceTest, EveryCharacterOfTheCodePageHasItsOwnGlyph) {
    const FaceCase& c = GetParam();
    const gdi::Font* font = gdi::FindFont(c.family, c.points, c.bold);
    ASSERT_TRUE(gdi::CanDraw(font));
    EXPECT_GE(gdi::MetricsOf(font).height, c.minHeight);
    EXPECT_LE(gdi::MetricsOf(font).height, c.maxHeight);
    // A control character has none: it shows the missing-glyph box.
    const gdi::Glyph& missing = gdi::GlyphOf(font, 0x01);
    for (int byte = 0x21; byte < 0x100; ++byte) {
        const bool control = kernel::AnsiToUnicode(static_cast<unsigned char>(byte)) < 0xA0 && byte >= 0x7F;
        if (control || byte == 0xA0 || byte == 0xAD) {
            continue;  // DEL, the code page's five gaps, the no-break space and the soft hyphen
        }
        const gdi::Glyph& glyph = gdi::GlyphOf(font, static_cast<unsigned char>(byte));
        SCOPED_TRACE(byte);
        EXPECT_GT(glyph.advance, 0);
        ASSERT_NE(glyph.coverage, nullptr);
        EXPECT_NE(glyph.coverage, missing.coverage);
    }
    EXPECT_GT(gdi::GlyphOf(font, ' ').advance, 0);
    EXPECT_EQ(gdi::GlyphOf(font, '\xA0').advance, gdi::GlyphOf(font, ' ').advance);
}

INSTANTIATE_TEST_SUITE_P(Faces, BuiltInFaceTest,
                         ::testing::Values(FaceCase{"MS Sans Serif", 8, false, 12, 14},
                                           FaceCase{"System", 10, true, 15, 18}),
                         [](const auto& info) { return std::string(info.param.bold ? "Bold" : "Regular"); });

struct WrapCase {
    const char* text;
    const char* widthOf;  // the line width is the width of this text
    std::vector<std::string> lines;
};

class WrapTest : public FontTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, BreaksAsDrawTextDoes) {
    const gdi::Font* font = gdi::FindFont("MS Sans Serif", 8, false);
    const WrapCase& c = GetParam();
    // Measured with the font that wraps, so a text as wide as the line exactly fits and must not
    // be broken.
    const auto width = gdi::TextWidth(font, c.widthOf);
    std::vector<std::string> lines;
    for (std::string_view line : gdi::WrapText(font, c.text, width)) {
        lines.emplace_back(line);
    }
    EXPECT_EQ(lines, c.lines);
}

// With the width of "unbr" the first word is too wide, yet it stays whole on its own line. Blanks
// at a break disappear, and an empty text still gives one empty line.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(WrapCase{"one two three", "one two three", {"one two three"}},
                      WrapCase{"one two three", "one two", {"one two", "three"}},
                      WrapCase{"one two three", "one tw", {"one", "two", "three"}},
                      WrapCase{"one  two", "one", {"one", "two"}},
                      WrapCase{"unbreakable word", "unbr", {"unbreakable", "word"}},
                      WrapCase{"first\nsecond", "first second", {"first", "second"}},
                      WrapCase{"first\r\nsecond", "first second", {"first", "second"}},
                      WrapCase{"a\n\nb", "a b", {"a", "", "b"}}, WrapCase{"", "x", {""}}));

}  // namespace
