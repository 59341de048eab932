// The four built-in pictures as the saver loads them: their format, the one
// colour table they share, their grounds and keys, and a dial the hands
// read well on.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <queue>

#include "tests/resources/resource_reader.h"

namespace {

struct PictureCase {
    const char* name;
    int32_t width;
    int32_t height;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

class PictureFormatTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureFormatTest, IsAnEightBitBottomUpPictureWithAFullTable) {
    const PictureCase& c = GetParam();
    const Picture picture(c.name);
    ASSERT_NE(picture.bytes.data, nullptr) << c.name;
    const ResourceBytes& b = picture.bytes;
    EXPECT_EQ(b.Little(0, 4), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);  // positive: bottom-up
    EXPECT_EQ(b.Little(12, 2), 1u);
    EXPECT_EQ(b.Little(14, 2), 8u);
    EXPECT_EQ(b.Little(16, 4), 0u);  // BI_RGB
    EXPECT_EQ(b.Little(20, 4), picture.stride * static_cast<uint32_t>(c.height));
    EXPECT_EQ(b.Little(32, 4), 256u);
    EXPECT_EQ(b.size, 40 + 1024 + picture.stride * static_cast<uint32_t>(c.height));
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(b.data[40 + 4 * i + 3], 0) << "reserved byte of entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureFormatTest,
                         ::testing::Values(PictureCase{"b.bmp", 640, 480}, PictureCase{"clock.bmp", 360, 355},
                                           PictureCase{"balarm.bmp", 640, 480}, PictureCase{"clock2.bmp", 360, 357}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

TEST(PictureTableTest, AllFourShareOneTableWithTheFixedEntriesAndNoPureGreen) {
    const std::vector<Colour> table = Picture("CLOCK.BMP").Table();
    for (const char* name : {"B.BMP", "BALARM.BMP", "CLOCK2.BMP"}) {
        EXPECT_EQ(Picture(name).Table(), table) << name;
    }
    EXPECT_EQ(table[0], (Colour{8, 8, 8}));
    EXPECT_EQ(table[127], (Colour{255, 217, 27}));
    EXPECT_EQ(table[255], (Colour{255, 255, 255}));
    for (int i = 0; i < 256; ++i) {
        EXPECT_NE(table[i], (Colour{0, 255, 0})) << "entry " << i;
    }
}

// The hands are drawn in RGB colours that the frame buffer, whose table is
// this one with entry 0 black, turns into its nearest entries.
TEST(PictureTableTest, TheHandColoursFindTheirOwnEntries) {
    const std::vector<Colour> pictures = Picture("clock.bmp").Table();
    std::vector<Colour> frame = pictures;
    frame[0] = Colour{0, 0, 0};
    for (const std::vector<Colour>& table : {pictures, frame}) {
        EXPECT_EQ(NearestEntry(table, Colour{255, 255, 255}), 255);
        EXPECT_EQ(NearestEntry(table, Colour{255, 217, 27}), 127);
        EXPECT_EQ(NearestEntry(table, Colour{0, 0, 0}), 0);
        const Colour tip = table[NearestEntry(table, Colour{0, 255, 0})];
        EXPECT_GE(tip.g, 200);
        EXPECT_LE(tip.r, 80);
        EXPECT_LE(tip.b, 100);
    }
}

TEST(PictureTableTest, TheBackgroundsAreOneIndexThroughout) {
    for (const auto& [name, index] : {std::pair{"b.bmp", 0}, std::pair{"balarm.bmp", 127}}) {
        const Picture picture(name);
        int others = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) others += picture.At(x, y) != index;
        }
        EXPECT_EQ(others, 0) << name;
    }
}

struct ClockCase {
    const char* name;
    int ground;
    int key;
    int cx, cy;  // where the hands turn
};

void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }

class ClockPictureTest : public ::testing::TestWithParam<ClockCase> {};

// The ground is exactly the region of the ground's index that reaches the
// picture's border: the clock holds no pixel of it, nor of the key.
TEST_P(ClockPictureTest, TheGroundSurroundsTheClockAndTheKeyIsNowhereInIt) {
    const ClockCase& c = GetParam();
    const Picture picture(c.name);
    const int w = picture.width, h = picture.height;
    std::vector<bool> reached(static_cast<size_t>(w) * h, false);
    std::queue<std::pair<int, int>> open;
    const auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || reached[y * w + x] || picture.At(x, y) != c.ground) return;
        reached[y * w + x] = true;
        open.push({x, y});
    };
    for (int x = 0; x < w; ++x) visit(x, 0), visit(x, h - 1);
    for (int y = 0; y < h; ++y) visit(0, y), visit(w - 1, y);
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop();
        visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
    }
    int enclosedGround = 0, keys = 0, ground = 0;
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int index = picture.At(x, y);
            ground += reached[y * w + x];
            if (index == c.ground && !reached[y * w + x] && c.ground == c.key) ++enclosedGround;
            if (index == c.key && c.ground != c.key) ++keys;
            if (!reached[y * w + x]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_EQ(enclosedGround, 0);
    EXPECT_EQ(keys, 0);
    EXPECT_GT(ground, w * h / 10) << "the clock leaves a ground round itself";
    EXPECT_EQ(picture.At(0, 0), c.ground);
    EXPECT_EQ(picture.At(w - 1, h - 1), c.ground);
    // Bells above and feet below, the whole clock balanced on its centre.
    EXPECT_LE(top, 12);
    EXPECT_GE(bottom, c.cy + 165);
    EXPECT_LE(std::abs((c.cx - left) - (right - c.cx)), 1) << left << ".." << right;
}

// Each five-minute mark lies under the tips of the minute and second hands
// (134 pixels out) when those point at it, and the dial between marks is
// dark: the marks are centred where the hands turn.
TEST_P(ClockPictureTest, TheFiveMinuteMarksLieUnderTheLongHandsTips) {
    const ClockCase& c = GetParam();
    const Picture picture(c.name);
    const std::vector<Colour> table = picture.Table();
    const auto light = [&](double degrees, double r) {
        const double a = degrees * 3.14159265358979 / 180;
        const Colour colour = table[picture.At(static_cast<int>(std::lround(c.cx + r * std::sin(a))),
                                               static_cast<int>(std::lround(c.cy - r * std::cos(a))))];
        return colour.r + colour.g + colour.b > 450;
    };
    for (int mark = 0; mark < 12; ++mark) {
        EXPECT_TRUE(light(mark * 30, 133)) << "mark " << mark;
        EXPECT_TRUE(light(mark * 30, 128)) << "mark " << mark;
        EXPECT_FALSE(light(mark * 30 + 3, 133)) << "between marks after " << mark;
        EXPECT_TRUE(light(mark * 30 + 6, 135)) << "minute after " << mark;
        EXPECT_FALSE(light(mark * 30 + 6, 127)) << "a minute's mark is shorter than a five's, after " << mark;
    }
}

// The dial is a dark blue that the white minute and hour hands, the yellow
// second hand and the black alarm hand all stand out on.
TEST_P(ClockPictureTest, TheDialLetsEveryHandShow) {
    const ClockCase& c = GetParam();
    const Picture picture(c.name);
    for (int degrees = 15; degrees < 360; degrees += 30) {
        for (double r : {25.0, 45.0, 70.0}) {
            const double a = degrees * 3.14159265358979 / 180;
            const Colour dial = picture.Entry(picture.At(static_cast<int>(std::lround(c.cx + r * std::sin(a))),
                                                         static_cast<int>(std::lround(c.cy - r * std::cos(a)))));
            EXPECT_GT(dial.b, dial.r + 30) << degrees << "° at " << r;
            EXPECT_GT(dial.b, dial.g + 20) << degrees << "° at " << r;
            EXPECT_GT(Distance2(dial, Colour{255, 255, 255}), 180 * 180);
            EXPECT_GT(Distance2(dial, Colour{255, 217, 27}), 180 * 180);
            EXPECT_GT(Distance2(dial, Colour{0, 0, 0}), 50 * 50);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Clocks, ClockPictureTest,
                         ::testing::Values(ClockCase{"clock.bmp", 0, 0, 179, 177},
                                           ClockCase{"clock2.bmp", 127, 63, 180, 177}),
                         [](const auto& info) { return info.param.ground == 0 ? "normal" : "alarm"; });

// The alarm picture is the same clock moved one pixel to the right: away
// from the edges, where the grounds differ, the pixels agree.
TEST(ClockPictureTest, TheAlarmPictureIsTheSameClock) {
    const Picture normal("clock.bmp"), alarm("clock2.bmp");
    int differing = 0;
    for (int y = 0; y < normal.height; ++y) {
        for (int x = 0; x < normal.width; ++x) {
            if (std::hypot(x - 179, y - 177) < 150) differing += normal.At(x, y) != alarm.At(x + 1, y);
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
