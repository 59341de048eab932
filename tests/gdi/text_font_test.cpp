// The dialog font: matched through fontconfig, measured as Windows measures
// dialog base units, and a clear fallback when no font is installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/portable.h"
#include "win16/gdi/text.h"

namespace {

class FontTest : public ::testing::Test {
protected:
    void SetUp() override { gdi::ResetFonts(); }
    void TearDown() override {
        unsetenv("FONTCONFIG_FILE");
        gdi::ResetFonts();
    }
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
    EXPECT_EQ(units.x, (letters + 26) / 52);
    EXPECT_EQ(units.y, gdi::MetricsOf(font).height);
}

TEST_F(FontTest, WithoutAnyFontOneLineIsWrittenAndTheFallbackMeasures) {
    const std::filesystem::path config = std::filesystem::temp_directory_path() / "tindo-no-fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    gdi::ResetFonts();

    testing::internal::CaptureStderr();
    const gdi::Font* font = gdi::FindFont("MS Sans Serif", 8, false);
    gdi::FindFont("MS Sans Serif", 8, true);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(gdi::CanDraw(font));
    EXPECT_EQ(gdi::DialogBaseUnits(font).x, 6);
    EXPECT_EQ(gdi::DialogBaseUnits(font).y, 13);
    EXPECT_EQ(gdi::TextWidth(font, "abc"), 18);
    EXPECT_NE(errors.find("MS Sans Serif"), std::string::npos);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1);
    std::filesystem::remove(config);
}

struct WrapCase {
    const char* text;
    const char* widthOf;  // the line width is the width of this text
    std::vector<std::string> lines;
};

class WrapTest : public FontTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, BreaksAsDrawTextDoes) {
    const gdi::Font* font = gdi::FindFont("MS Sans Serif", 8, false);
    const WrapCase& c = GetParam();
    const auto width = gdi::TextWidth(font, c.widthOf);
    std::vector<std::string> lines;
    for (std::string_view line : gdi::WrapText(font, c.text, width)) {
        lines.emplace_back(line);
    }
    EXPECT_EQ(lines, c.lines);
}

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
