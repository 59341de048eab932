/*
 * Checks the clock's hands as geometry, as colours and as pixels. The fixture draws into an 8-bit
 * bitmap filled with the face's grey while a recorder adds each polygon to a list, so a test can
 * compare exact vertices or read back what was painted. The list grows with each draw, so a test
 * that draws more than once and compares polygons clears it in between. The last two tests need no
 * bitmap: they pin down the rounding and the truncation on which the vertices depend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "src/clock/clock.h"
#include "src/settings/settings.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/testing.h"
#include "win16/user/testing.h"
#include "win16/windows.h"

namespace {

using Shape = std::vector<POINT>;

// These are written 0xRRGGBB, as the recorder reports pens and brushes. A COLORREF holds red in
// its low byte, so the two forms of one colour are different numbers.
constexpr uint32_t kBlack = 0x000000, kGreen = 0x00FF00, kWhite = 0xFFFFFF, kYellow = 0xFFD91B;
const COLORREF White = RGB(255, 255, 255);
const COLORREF Yellow = RGB(255, 217, 27);

// A 640 x 480 frame buffer of 8-bit pixels on a WinG-style memory DC, its
// colour table that of the delivered pictures where the hands care: index
// 0 black, 127 yellow, 255 white, 90 a mid green, and grey 128 for the face.
class HandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshHeadlessHost();
        Settings = SettingsRecord{};
        RGBQUAD colours[256] = {};
        colours[90] = RGBQUAD{40, 170, 40, 0};
        // An RGBQUAD lists blue first: 27, 217, 255 here is the same yellow as RGB(255, 217, 27).
        colours[127] = RGBQUAD{27, 217, 255, 0};
        colours[128] = RGBQUAD{128, 128, 128, 0};
        colours[255] = RGBQUAD{255, 255, 255, 0};
        // The negative height makes the rows run from the top down. With 640 one-byte pixels a row
        // needs no padding, so At can index by y * 640 + x.
        bitmap = gdi::CreateIndexBitmap(640, -480, colours, 256, &bits);
        dc = CreateCompatibleDC(HDC());
        SelectObject(dc, bitmap);
        // No hand is drawn in index 128, so any other value marks a pixel that a hand has painted.
        std::fill_n(static_cast<uint8_t*>(bits), 640 * 480, uint8_t{128});
        gdi::RecordPolygons(&calls);
    }
    void TearDown() override { ResetWindowSystem(); }

    uint8_t At(int x, int y) const { return static_cast<const uint8_t*>(bits)[y * 640 + x]; }
    std::vector<Shape> Shapes() const {
        std::vector<Shape> shapes;
        for (const gdi::PolygonCall& c : calls) shapes.push_back(c.points);
        return shapes;
    }

    void* bits = nullptr;
    HBITMAP bitmap;
    HDC dc;
    std::vector<gdi::PolygonCall> calls;
};

// The order counts as well as the corners: the same polygon begun at another vertex is different.
bool Same(const Shape& a, const Shape& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    }
    return true;
}

std::string Text(const std::vector<Shape>& shapes) {
    std::string out;
    for (const Shape& s : shapes) {
        out += "{";
        for (const POINT& p : s) out += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        out += " }";
    }
    return out;
}

}  // namespace

TEST_F(HandsTest, EveryShapeHasTheVerticesOfTheClocksGeometry) {
    // Angles run clockwise from twelve. The minute hand spans 13 to 134 pixels from the centre, so
    // at 0 degrees y runs from 240 - 13 = 227 to 240 - 134 = 106, and x is 320 plus or minus 2. A
    // body share of 1.0 leaves no tip; the alarm hand's 0.8 of 120 is 96, so its body ends at 144
    // and a second polygon carries on to 120.
    struct Case {
        const char* name;
        std::function<void(HDC)> draw;
        std::vector<Shape> shapes;
    } cases[] = {
        {"minute hand at 0 minutes",
         [](HDC dc) { DrawHand(dc, 320, 240, 134, 0, 2, 1.0f, White, White, 0, 13); },
         {{{318, 227}, {318, 106}, {322, 106}, {322, 227}}}},
        {"minute hand at 15 minutes",
         [](HDC dc) { DrawHand(dc, 320, 240, 134, 90, 2, 1.0f, White, White, 0, 13); },
         {{{333, 238}, {454, 238}, {454, 242}, {333, 242}}}},
        {"alarm hand at 0 degrees",
         [](HDC dc) { DrawHand(dc, 320, 240, 120, 0, 1, 0.8f, RGB(0, 0, 0), RGB(0, 255, 0), 0, 15); },
         {{{319, 225}, {319, 144}, {321, 144}, {321, 225}}, {{319, 144}, {319, 120}, {321, 120}, {321, 144}}}},
        {"tail at 0 seconds",
         [](HDC dc) { DrawSecondTail(dc, 320, 240, 33, 180, 6, 0.5f, Yellow, Yellow, 0, 10); },
         {{{314, 250}, {314, 266}, {326, 266}, {326, 250}},
          {{314, 266}, {314, 270}, {317, 273}, {323, 273}, {326, 270}, {326, 266}}}},
        // Truncation, not rounding: the turned tail is one pixel short on
        // one side.
        {"tail at 15 seconds",
         [](HDC dc) { DrawSecondTail(dc, 320, 240, 33, 270, 6, 0.5f, Yellow, Yellow, 0, 10); },
         {{{311, 234}, {294, 234}, {294, 245}, {310, 245}},
          {{294, 234}, {291, 234}, {288, 237}, {287, 242}, {290, 245}, {294, 245}}}},
        {"a suppressed body leaves only the tip",
         [](HDC dc) { DrawHand(dc, 320, 240, 120, 0, 1, 0.8f, RGB(0, 0, 0), RGB(0, 255, 0), 1, 15); },
         {{{319, 144}, {319, 120}, {321, 120}, {321, 144}}}},
    };
    for (const Case& c : cases) {
        calls.clear();
        c.draw(dc);
        std::vector<Shape> got = Shapes();
        bool same = got.size() == c.shapes.size();
        // A wrong number of shapes has already made same false, so the loop never reads past the
        // expected list.
        for (size_t i = 0; same && i < got.size(); ++i) same = Same(got[i], c.shapes[i]);
        EXPECT_TRUE(same) << c.name << ": " << Text(got);
    }
}

TEST_F(HandsTest, HandsPointTheSameWayInEveryQuadrant) {
    // At 90-degree steps the minute hand's body is the one at 0 turned
    // about the centre: an exact quarter turn maps (x, y) to (-y, x).
    for (int16_t angle = 0; angle < 360; angle = int16_t(angle + 90)) {
        calls.clear();
        DrawHand(dc, 0, 0, 134, angle, 2, 1.0f, White, White, 0, 13);
        // The body share of 1.0 gives one polygon, so calls[0] is the whole hand.
        ASSERT_EQ(calls.size(), 1u);
        const Shape& s = calls[0].points;
        // The limits start far beyond the hand's 134 pixels, so the first vertex replaces them
        // all.
        int left = 1000, right = -1000, top = 1000, bottom = -1000;
        for (const POINT& p : s) {
            // The type is spelt out because std::min and std::max need both arguments alike, and a
            // POINT's coordinates need not be int.
            left = std::min<int>(left, p.x), right = std::max<int>(right, p.x);
            top = std::min<int>(top, p.y), bottom = std::max<int>(bottom, p.y);
        }
        switch (angle) {
            case 0: EXPECT_TRUE(left == -2 && right == 2 && top == -134 && bottom == -13) << angle; break;
            case 90: EXPECT_TRUE(left == 13 && right == 134 && top == -2 && bottom == 2) << angle; break;
            case 180: EXPECT_TRUE(left == -2 && right == 2 && top == 13 && bottom == 134) << angle; break;
            case 270: EXPECT_TRUE(left == -134 && right == -13 && top == -2 && bottom == 2) << angle; break;
        }
    }
}

TEST_F(HandsTest, TheFiveHandsComeInOrderWithTheirColours) {
    Settings.AlarmOn = 1;
    Settings.AlarmAngle = 0;
    DrawClockHands(dc, 320, 240, 0, 0, 0);
    // The order is the order of painting: a later hand covers an earlier one, so the second hand
    // and its tail end up on top.
    struct Expect {
        uint32_t colour;
        size_t points;
    } expected[] = {
        {kBlack, 4},  {kGreen, 4},  // alarm body and tip
        {kWhite, 4},                // minute
        {kWhite, 4},                // hour
        {kYellow, 4}, {kYellow, 4}, // second body and tip
        {kYellow, 4}, {kYellow, 6}, // tail body and cut tip
    };
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].pen, expected[i].colour) << i;
        // Pen and brush must agree, or a hand would get an outline of another colour.
        EXPECT_EQ(calls[i].brush, expected[i].colour) << i;
        EXPECT_EQ(calls[i].points.size(), expected[i].points) << i;
    }
    EXPECT_TRUE(Same(calls[2].points, {{318, 227}, {318, 106}, {322, 106}, {322, 227}}));
    EXPECT_TRUE(Same(calls[1].points, {{319, 144}, {319, 120}, {321, 120}, {321, 144}}));
}

TEST_F(HandsTest, TheAlarmHandIsDrawnOnlyWhileTheAlarmIsOn) {
    Settings.AlarmOn = 0;
    Settings.AlarmAngle = 0;
    DrawClockHands(dc, 320, 240, 3, 10, 20);
    // The eight polygons of a full set less the alarm hand's body and tip.
    ASSERT_EQ(calls.size(), 6u);
    for (const gdi::PolygonCall& c : calls) {
        EXPECT_NE(c.brush, kBlack);
        EXPECT_NE(c.brush, kGreen);
    }
}

TEST_F(HandsTest, AnAlarmAngleOf360OrMoreDrawsAsItsRemainder) {
    Settings.AlarmOn = 1;
    for (int16_t angle : {0, 5, 95, 200, 359}) {
        for (int16_t turns : {1, 2, 20}) {
            calls.clear();
            Settings.AlarmAngle = angle;
            DrawClockHands(dc, 320, 240, 0, 0, 0);
            std::vector<Shape> plain = Shapes();
            calls.clear();
            // The largest value, 359 + 20 * 360 = 7559, still fits in 16 bits.
            Settings.AlarmAngle = int16_t(angle + 360 * turns);
            DrawClockHands(dc, 320, 240, 0, 0, 0);
            std::vector<Shape> wrapped = Shapes();
            ASSERT_EQ(plain.size(), wrapped.size());
            for (size_t i = 0; i < plain.size(); ++i) {
                EXPECT_TRUE(Same(plain[i], wrapped[i])) << angle << " + " << turns << " turns, shape " << i;
            }
        }
    }
}

TEST_F(HandsTest, ThePixelsShowEachHandFromItsInnerEndToItsTip) {
    // 3:00:45: minute up, hour right, second left, tail right over the hour.
    DrawClockHands(dc, 320, 240, 3, 0, 45);
    EXPECT_EQ(At(320, 240), 128) << "the centre is left bare";
    EXPECT_EQ(At(320, 228), 128);
    // The minute hand begins 13 pixels above the centre, 240 - 13 = 227, so the row below it still
    // shows the face.
    EXPECT_EQ(At(320, 227), 255);
    EXPECT_EQ(At(318, 150), 255);
    EXPECT_EQ(At(322, 150), 255);
    EXPECT_EQ(At(323, 150), 128);
    EXPECT_EQ(At(320, 106), 255);
    EXPECT_EQ(At(320, 105), 128);
    EXPECT_EQ(At(400, 236), 255);  // the hour hand, 4 either side
    EXPECT_EQ(At(400, 244), 255);
    EXPECT_EQ(At(400, 245), 128);
    // The hour hand is 104 long: 320 + 104 = 424 is its last pixel.
    EXPECT_EQ(At(424, 240), 255);
    EXPECT_EQ(At(425, 240), 128);
    EXPECT_EQ(At(250, 240), 127);  // the second hand, one bar to its tip
    // The second hand is 134 long and points left, ending at 320 - 134 = 186.
    EXPECT_EQ(At(186, 240), 127);
    EXPECT_EQ(At(185, 240), 128);
    // Five rows below the axis only the tail can reach, as it is 6 to either side and the hour
    // hand only 4. The tail ends at 320 + 33 = 353, and one pixel on the white hour hand shows
    // again.
    EXPECT_EQ(At(340, 245), 127);  // the tail over the hour hand
    EXPECT_EQ(At(353, 240), 127);
    EXPECT_EQ(At(354, 240), 255);
}

TEST_F(HandsTest, TheAlarmHandsTipTakesTheNearestGreen) {
    Settings.AlarmOn = 1;
    Settings.AlarmAngle = 180;
    // The other hands are kept off the downward alarm hand: hour and minute point up, the second
    // hand right and its tail left.
    DrawClockHands(dc, 320, 240, 0, 0, 15);
    // The body ends 96 pixels below the centre, at 336, and the tip at 360, so 300 and 350 fall
    // one in each part.
    EXPECT_EQ(At(320, 300), 0);   // black body
    EXPECT_EQ(At(320, 350), 90);  // green tip, no pure green in the table
    EXPECT_EQ(At(320, 360), 90);
    EXPECT_EQ(At(320, 361), 128);
}

TEST_F(HandsTest, NoObjectOutlivesAFrameOfHands) {
    // The alarm hand is switched on so that its pens and brushes are counted too.
    Settings.AlarmOn = 1;
    size_t before = gdi::LiveObjects();
    for (int s = 0; s < 60; ++s) DrawClockHands(dc, 320, 240, 11, 59, int16_t(s));
    EXPECT_EQ(gdi::LiveObjects(), before);
}

TEST_F(HandsTest, NoHandReachesFartherThanTheHandReachAtAnyTime) {
    // Every second and minute, every hour, and the alarm hand at every whole
    // degree, drawn about the middle of the frame buffer.
    Settings.AlarmOn = 1;
    int farthest = 0;
    for (int16_t step = 0; step < 720; ++step) {
        Settings.AlarmAngle = int16_t(step / 2);
        // The frame is not cleared between draws, so one scan at the end sees every hand's pixels.
        // Since 7 and 60 share no factor, step * 7 % 60 runs through all the seconds, and step / 2
        // gives each whole degree twice.
        DrawClockHands(dc, 320, 240, int16_t(step / 60 % 12), int16_t(step % 60), int16_t((step * 7) % 60));
    }
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            // The reach is the larger of the distances across and down, the half side of a square
            // about the centre, not a radius.
            if (At(x, y) != 128) farthest = std::max({farthest, std::abs(x - 320), std::abs(y - 240)});
        }
    }
    EXPECT_LE(farthest, HAND_REACH);
    EXPECT_GE(farthest, 134) << "the minute and second hands are 134 long";
}

// Halves go up, not away from zero: 2.5 gives 3 but -2.5 gives -2, and -0.5 gives 0 while anything
// just below it gives -1.
TEST(ClockMathTest, RoundCoordTakesHalvesUpwards) {
    struct Case {
        float v;
        int16_t expected;
    } cases[] = {{2.5f, 3},    {-2.5f, -2},  {2.4999998f, 2}, {-0.5f, 0}, {-0.50001f, -1},
                 {317.99999f, 318}, {0.0f, 0}, {-7.0f, -7},     {226.5f, 227}};
    for (const Case& c : cases) EXPECT_EQ(RoundCoord(c.v), c.expected) << c.v;
}

TEST(ClockMathTest, RotatePointsTruncatesTowardsZeroAndOffsetPointsMoves) {
    FloatPoint in[3] = {{-6.0f, 10.0f}, {6.0f, 26.5f}, {0.0f, 0.0f}};
    POINT out[3];
    // A quarter turn takes (x, y) to (-y, x), so (-6, 10) should land on (-10, -6). The sine and
    // cosine are not exact, and cutting off the fraction turns a hair's breadth into a whole
    // pixel.
    RotatePoints(in, out, 3, 90);
    // -9.99999986 becomes -9, 5.9999994 becomes 5.
    EXPECT_EQ(out[0].x, -9);
    EXPECT_EQ(out[0].y, -6);
    EXPECT_EQ(out[1].x, -26);
    EXPECT_EQ(out[1].y, 5);
    EXPECT_EQ(out[2].x, 0);
    RotatePoints(in, out, 3, 0);
    EXPECT_EQ(out[1].x, 6);
    // 26.5 is cut to 26, where RoundCoord would give 27.
    EXPECT_EQ(out[1].y, 26);
    // The points are moved in place: 6 + 320 = 326 and 26 - 240 = -214.
    OffsetPoints(out, 3, 320, -240);
    EXPECT_EQ(out[1].x, 326);
    EXPECT_EQ(out[1].y, -214);
    EXPECT_EQ(out[2].x, 320);
}
