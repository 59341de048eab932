// Drawing control texts on a window: inside the box only, aligned, wrapped,
// and nothing at all in a font not built in.
#include <gtest/gtest.h>

#include "win16/gdi/text.h"
#include "win16/user/testing.h"
#include "win16/windows.h"

namespace {

LRESULT PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

// The box holding every dark pixel of the surface; empty when there is none.
struct Ink {
    // The start values are inside out, so the first dark pixel replaces all four: a pixel at (20,
    // 25) gives 20, 25, 21, 26. Right and bottom lie one past the last dark pixel, so right is at
    // least 1 once there is ink.
    int left = 10000, top = 10000, right = -1, bottom = -1;
    bool Any() const { return right >= 0; }
};

// Gives each test a white 640 by 480 window at the screen's origin, so window and screen
// coordinates agree. Tests draw through dc_ and then judge the result by the ink found in the
// host's pixels.
class TextDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = &FreshHeadlessHost();
        gdi::ResetFonts();
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = PlainProc;
        windowClass.lpszClassName = "Paper";
        RegisterClass(&windowClass);
        window_ = CreateWindow("Paper", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(), HINSTANCE(),
                               nullptr);
        dc_ = GetDC(window_);
        PatBlt(dc_, 0, 0, 640, 480, WHITENESS);
        font_ = gdi::FindFont("MS Sans Serif", 8, false);
    }
    void TearDown() override {
        ReleaseDC(window_, dc_);
        ResetWindowSystem();
        gdi::ResetFonts();
    }

    // The ink of one text drawn alone at (20, 20).
    Ink InkOf(const char* text) {
        // Painting the window white again removes the ink of an earlier call, so the boxes of two
        // texts can be compared with each other.
        PatBlt(dc_, 0, 0, 640, 480, WHITENESS);
        gdi::DrawTextLine(dc_, font_, text, 20, 20, RECT{0, 0, 640, 480}, 0x000000);
        return InkOnScreen();
    }

    Ink InkOnScreen() {
        // The DC is given back before the host's pixels are read, and a new one is fetched at the
        // end. A copy of dc_ taken before this call must not be used after it.
        ReleaseDC(window_, dc_);
        Ink ink;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                // The texts are black on white, so one colour channel is enough to tell ink from
                // paper. A pixel of 0x80 or lighter counts as paper.
                if ((host_->Pixel(x, y) & 0xFF) < 0x80) {
                    ink = Ink{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                              std::max(ink.bottom, y + 1)};
                }
            }
        }
        dc_ = GetDC(window_);
        return ink;
    }

    host::HeadlessHost* host_ = nullptr;
    HWND window_;
    HDC dc_;
    const gdi::Font* font_ = nullptr;
};

TEST_F(TextDrawTest, ALineIsClippedToItsBox) {
    const RECT box{100, 100, 140, 130};
    gdi::DrawTextLine(dc_, font_, "WWWWWWWWWWWWWWWW", 100, 100, box, 0x000000);
    const Ink ink = InkOnScreen();
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.left, 100);
    EXPECT_GE(ink.top, 100);
    EXPECT_LE(ink.right, 140);
    // This comes down to right being 140. If the first letter's ink starts at 101, the width must
    // be 40 - 1 = 39, so a blank column before the letter does no harm.
    EXPECT_EQ(ink.right - ink.left, 40 - (ink.left - 100)) << "the text runs to the box's edge";
}

TEST_F(TextDrawTest, CentredTextSitsInTheMiddle) {
    const RECT box{0, 50, 300, 80};
    gdi::DrawTextInBox(dc_, font_, "Centred", box, 0x000000, gdi::Align::Center, false);
    const Ink ink = InkOnScreen();
    ASSERT_TRUE(ink.Any());
    // The box is 300 wide, so its middle is 150. The two pixels of tolerance leave room for
    // rounding and for blank columns beside the outer letters.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 150.0, 2.0);
}

TEST_F(TextDrawTest, WrappedTextFillsLinesDownTheBox) {
    const int16_t height = gdi::MetricsOf(font_).height;
    // The box is exactly as wide as the first two words, so the four words must break into two
    // lines of two.
    const auto width = gdi::TextWidth(font_, "alpha beta");
    const RECT box{20, 20, static_cast<int16_t>(20 + width), 200};
    gdi::DrawTextInBox(dc_, font_, "alpha beta alpha beta", box, 0x000000, gdi::Align::Left, true);
    const Ink ink = InkOnScreen();
    ASSERT_TRUE(ink.Any());
    EXPECT_GT(ink.bottom - 20, height) << "more than one line";
    EXPECT_LE(ink.bottom - 20, 2 * height);
    EXPECT_LE(ink.right, 20 + width);
}

struct AccentCase {
    const char* accented;  // ANSI
    const char* plain;
    bool below;            // the mark hangs under the letter
};

class AccentTest : public TextDrawTest, public ::testing::WithParamInterface<AccentCase> {};

TEST_P(AccentTest, AnAccentedLetterIsItsLetterWithTheMark) {
    const AccentCase& c = GetParam();
    const Ink accented = InkOf(c.accented);
    const Ink plain = InkOf(c.plain);
    ASSERT_TRUE(accented.Any() && plain.Any());
    // Rows count downwards. A mark below keeps the top and pushes the bottom further down; a mark
    // above keeps the bottom on the baseline and makes the top smaller.
    if (c.below) {
        EXPECT_EQ(accented.top, plain.top);
        EXPECT_GT(accented.bottom, plain.bottom);
    } else {
        EXPECT_LT(accented.top, plain.top);
        EXPECT_EQ(accented.bottom, plain.bottom);
    }
}

// The last case, the sharp s, has no accent but is held to the same rule: taller than an s and
// ending on the same row.
INSTANTIATE_TEST_SUITE_P(CodePage1252, AccentTest,
                         ::testing::Values(AccentCase{"\xE9", "e", false}, AccentCase{"\xE8", "e", false},
                                           AccentCase{"\xEA", "e", false}, AccentCase{"\xFC", "u", false},
                                           AccentCase{"\xF1", "n", false}, AccentCase{"\xE2", "a", false},
                                           AccentCase{"\xE1", "a", false}, AccentCase{"\xF3", "o", false},
                                           AccentCase{"\xE7", "c", true}, AccentCase{"\xDF", "s", false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(TextDrawTest, TheBytesWhereWindowsAnsiLeavesLatin1AreItsCharacters) {
    const Ink e = InkOf("e");
    const Ink quote = InkOf("\x92");  // right single quotation mark
    ASSERT_TRUE(quote.Any());
    EXPECT_LT(quote.bottom, (e.top + e.bottom) / 2) << "an apostrophe, high above the baseline";
    const Ink euro = InkOf("\x80");
    const Ink undefined = InkOf("\x81");
    ASSERT_TRUE(euro.Any());
    // Only the ink boxes are compared, so one differing side is enough. 0x81 has no character in
    // code page 1252 and stands for the missing glyph here.
    EXPECT_TRUE(euro.left != undefined.left || euro.right != undefined.right || euro.top != undefined.top ||
                euro.bottom != undefined.bottom)
        << "the euro sign is no missing glyph";
    // The right edge of the 2 moves with the width of the blank before it. The literal is split
    // because "\xA02" would be read as one longer hex escape.
    EXPECT_EQ(InkOf("1\xA0" "2").right, InkOf("1 2").right)
        << "a no-break space is as wide as a blank";
}

TEST_F(TextDrawTest, InAFontNotBuiltInNothingIsDrawn) {
    // Asking for a size not built in writes a line to stderr, which is caught here and dropped to
    // keep the test's output quiet.
    testing::internal::CaptureStderr();
    const gdi::Font* none = gdi::FindFont("MS Sans Serif", 12, false);
    testing::internal::GetCapturedStderr();
    gdi::DrawTextInBox(dc_, none, "Invisible", RECT{0, 0, 300, 100}, 0x000000, gdi::Align::Left, true);
    EXPECT_FALSE(InkOnScreen().Any());
}

}  // namespace
