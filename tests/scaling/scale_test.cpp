#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/case_name.h"
#include "win16/host/scaling/scaling.h"

namespace {

using scaling::ChooseScale;
using scaling::ScaleUp;
using scaling::Unscale;

struct ScaleCase {
    int width, height, asked, scale;
};

class ChooseScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ChooseScaleTest, KeepsAtLeast1280By960OrWhatIsAsked) {
    const ScaleCase& c = GetParam();
    scaling::PixelScale chosen = ChooseScale(c.width, c.height, c.asked);
    EXPECT_EQ(chosen.up, c.scale) << c.width << "x" << c.height << " asked " << c.asked;
    EXPECT_FALSE(chosen.Reduced());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ChooseScaleTest,
    ::testing::Values(ScaleCase{1024, 768, 0, 1}, ScaleCase{1920, 1080, 0, 1}, ScaleCase{2560, 1440, 0, 1},
                      ScaleCase{2560, 1920, 0, 2}, ScaleCase{2559, 1920, 0, 1}, ScaleCase{3840, 2160, 0, 2},
                      ScaleCase{3840, 2880, 0, 3}, ScaleCase{7680, 4320, 0, 4}, ScaleCase{0, 0, 0, 1},
                      // A negative value is no value: automatic.
                      ScaleCase{3840, 2160, -3, 2},
                      // Forced, but never past one pixel left.
                      ScaleCase{1024, 768, 1, 1}, ScaleCase{3840, 2160, 1, 1}, ScaleCase{1024, 768, 3, 3},
                      ScaleCase{1024, 768, 30000, 768}, ScaleCase{0, 0, 2, 1},
                      // As large as the picture area: shown as it is.
                      ScaleCase{640, 480, 0, 1}, ScaleCase{640, 480, 2, 2}),
    [](const auto& info) {
        return CaseName(std::to_string(info.param.width) + " by " + std::to_string(info.param.height) + " asked " +
                        std::to_string(info.param.asked));
    });

struct ReduceCase {
    int width, height, asked, framebufferWidth, framebufferHeight;
};

class ReducedScaleTest : public ::testing::TestWithParam<ReduceCase> {};

// A window smaller than the picture area in either direction gets a
// framebuffer of its own shape that holds the whole picture area, whatever
// factor is asked for.
TEST_P(ReducedScaleTest, HoldsThePictureAreaInTheWindowsShape) {
    const ReduceCase& c = GetParam();
    scaling::PixelScale chosen = ChooseScale(c.width, c.height, c.asked);
    ASSERT_TRUE(chosen.Reduced()) << c.width << "x" << c.height;
    EXPECT_EQ(chosen.reducedWidth, c.framebufferWidth) << c.width << "x" << c.height;
    EXPECT_EQ(chosen.reducedHeight, c.framebufferHeight) << c.width << "x" << c.height;
    EXPECT_GE(chosen.reducedWidth, scaling::PictureAreaWidth);
    EXPECT_GE(chosen.reducedHeight, scaling::PictureAreaHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ReducedScaleTest,
    ::testing::Values(ReduceCase{320, 240, 0, 640, 480}, ReduceCase{200, 150, 0, 640, 480},
                      ReduceCase{320, 240, 3, 640, 480}, ReduceCase{639, 480, 0, 640, 481},
                      ReduceCase{1000, 400, 0, 1200, 480}, ReduceCase{300, 900, 0, 640, 1920},
                      ReduceCase{1, 1, 0, 640, 640},
                      // A strange shape stops growing at four picture areas.
                      ReduceCase{2000, 10, 0, 2560, 480}, ReduceCase{4, 3000, 0, 640, 1920}),
    [](const auto& info) {
        return CaseName(std::to_string(info.param.width) + " by " + std::to_string(info.param.height) + " asked " +
                        std::to_string(info.param.asked));
    });

TEST(ReducedRectTest, CoversEveryDisplayPixelTheRectangleTouches) {
    const scaling::Reduction half{640, 480, 320, 240};
    host::Rect whole = scaling::ReducedRect(half, host::Rect{0, 0, 640, 480});
    EXPECT_EQ(whole.x, 0);
    EXPECT_EQ(whole.y, 0);
    EXPECT_EQ(whole.width, 320);
    EXPECT_EQ(whole.height, 240);
    // Odd edges reach into the display pixels they share with their neighbours.
    host::Rect odd = scaling::ReducedRect(half, host::Rect{3, 5, 4, 1});
    EXPECT_EQ(odd.x, 1);
    EXPECT_EQ(odd.y, 2);
    EXPECT_EQ(odd.width, 3);
    EXPECT_EQ(odd.height, 1);
    const scaling::Reduction third{640, 480, 200, 150};
    host::Rect r = scaling::ReducedRect(third, host::Rect{100, 100, 10, 10});
    EXPECT_EQ(r.x, 31);
    EXPECT_EQ(r.y, 31);
    EXPECT_EQ(r.x + r.width, 35);
    EXPECT_EQ(r.y + r.height, 35);
}

TEST(ReduceBoxTest, HalvingAveragesEachTwoByTwoBlockPerChannel) {
    // 4 x 2 onto 2 x 1.
    const std::vector<uint32_t> from{0x000000, 0xFF0000, 0x00FF00, 0x00FF00,  //
                                     0xFF0000, 0x0000FF, 0x00FF00, 0x00FF00};
    std::vector<uint32_t> to(2, 0xEEEEEE);
    scaling::ReduceBox(from.data(), 4, scaling::Reduction{4, 2, 2, 1}, host::Rect{0, 0, 2, 1}, to.data(), 2);
    EXPECT_EQ(to[0], 0x800040u) << "two reds, a blue and a black: half red, a quarter blue, rounded";
    EXPECT_EQ(to[1], 0x00FF00u);
}

TEST(ReduceBoxTest, AFractionalFactorWeighsThePixelsByTheirCoveredPart) {
    // Three pixels onto two: each display pixel covers one and a half.
    const std::vector<uint32_t> from{0x000000, 0x0000FF, 0x0000C0};
    std::vector<uint32_t> to(2, 0);
    scaling::ReduceBox(from.data(), 3, scaling::Reduction{3, 1, 2, 1}, host::Rect{0, 0, 2, 1}, to.data(), 2);
    EXPECT_EQ(to[0], 0x000055u) << "(2 x 0 + 1 x 255) / 3";
    EXPECT_EQ(to[1], 0x0000D5u) << "(1 x 255 + 2 x 192) / 3";
}

TEST(ReduceBoxTest, AFlatColourStaysItsColourAndOnlyTheRectangleIsWritten) {
    const int fromWidth = 640, fromHeight = 480, toWidth = 200, toHeight = 150;
    std::vector<uint32_t> from(static_cast<size_t>(fromWidth) * fromHeight, 0x336699);
    const int pitch = toWidth + 5;
    std::vector<uint32_t> to(static_cast<size_t>(pitch) * toHeight, 0xEE);
    const host::Rect d{17, 9, 50, 40};
    scaling::ReduceBox(from.data(), fromWidth, scaling::Reduction{fromWidth, fromHeight, toWidth, toHeight}, d,
                        to.data() + d.y * pitch + d.x, pitch);
    for (int y = 0; y < toHeight; ++y) {
        for (int x = 0; x < pitch; ++x) {
            bool inside = x >= d.x && x < d.x + d.width && y >= d.y && y < d.y + d.height;
            ASSERT_EQ(to[static_cast<size_t>(y) * pitch + x], inside ? 0x336699u : 0xEEu) << x << "," << y;
        }
    }
}

TEST(ReduceBoxTest, AOnePixelLineIsKeptFaintlyNotDropped) {
    // A white column one pixel wide in 640 x 480, reduced to 200 x 150: a
    // filter that drops columns would lose it in two of every three places.
    std::vector<uint32_t> from(640 * 480, 0);
    for (int x = 0; x < 640; x += 7) {
        std::vector<uint32_t> line(from.size(), 0);
        for (int y = 0; y < 480; ++y) line[static_cast<size_t>(y) * 640 + x] = 0xFFFFFF;
        std::vector<uint32_t> to(200 * 150, 0);
        scaling::ReduceBox(line.data(), 640, scaling::Reduction{640, 480, 200, 150}, host::Rect{0, 0, 200, 150},
                            to.data(), 200);
        uint32_t brightest = 0;
        for (int X = 0; X < 200; ++X) brightest = std::max(brightest, to[static_cast<size_t>(75) * 200 + X] & 0xFF);
        EXPECT_GE(brightest, 0x28u) << "column " << x;
        EXPECT_LE(brightest, 0x52u) << "column " << x;
    }
}

TEST(UnscaleTest, RoundsTowardsMinusInfinitySoOutsideStaysOutside) {
    EXPECT_EQ(Unscale(5, 2), 2);
    EXPECT_EQ(Unscale(4, 2), 2);
    EXPECT_EQ(Unscale(-1, 2), -1);
    EXPECT_EQ(Unscale(-2, 2), -1);
    EXPECT_EQ(Unscale(-3, 2), -2);
    EXPECT_EQ(Unscale(7, 1), 7);
}

TEST(ScaleUpTest, EachPixelOfTheRectangleBecomesABlockAndNothingElseIsTouched) {
    // A 3 x 2 framebuffer, 4 wide with its pitch; the rectangle is its
    // right 2 x 2 corner.
    const std::vector<uint32_t> from{1, 2, 3, 99, 4, 5, 6, 99};
    std::vector<uint32_t> to(7 * 4, 0xEE);  // 6 x 4 physical, pitch 7
    ScaleUp(from.data(), 4, host::Rect{1, 0, 2, 2}, 2, to.data(), 7);
    const std::vector<uint32_t> want{
        0xEE, 0xEE, 2, 2, 3, 3, 0xEE,  //
        0xEE, 0xEE, 2, 2, 3, 3, 0xEE,  //
        0xEE, 0xEE, 5, 5, 6, 6, 0xEE,  //
        0xEE, 0xEE, 5, 5, 6, 6, 0xEE,
    };
    EXPECT_EQ(to, want);
}

// Every factor, the unrolled ones and the general one, against a pixel by
// pixel reference, on a rectangle off the origin.
class ScaleUpFactorTest : public ::testing::TestWithParam<int> {};

TEST_P(ScaleUpFactorTest, MatchesThePixelByPixelBlocks) {
    const int scale = GetParam();
    const int width = 7, height = 5, pitch = 9;
    std::vector<uint32_t> from(static_cast<size_t>(pitch) * height);
    for (size_t i = 0; i < from.size(); ++i) {
        from[i] = static_cast<uint32_t>(i * 2654435761u);
    }
    const host::Rect r{2, 1, 4, 3};
    const int toPitch = width * scale + 3;
    std::vector<uint32_t> to(static_cast<size_t>(toPitch) * height * scale, 0xEE);
    std::vector<uint32_t> want = to;
    for (int y = r.y * scale; y < (r.y + r.height) * scale; ++y) {
        for (int x = r.x * scale; x < (r.x + r.width) * scale; ++x) {
            want[static_cast<size_t>(y) * toPitch + x] = from[static_cast<size_t>(y / scale) * pitch + x / scale];
        }
    }
    ScaleUp(from.data(), pitch, r, scale, to.data(), toPitch);
    EXPECT_EQ(to, want);
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaleUpFactorTest, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "times" + std::to_string(info.param); });

// Twice as large onto rows of a screen's alignment, where the rows are
// written by wider stores: every start (even or odd pixel) and every width
// below and above one store's worth.
TEST(ScaleUpTest, TwiceOntoAlignedRowsMatchesThePixelByPixelBlocksAtEveryStartAndWidth) {
    const int pitch = 40, height = 3, toPitch = 2 * pitch;
    std::vector<uint32_t> from(static_cast<size_t>(pitch) * height);
    for (size_t i = 0; i < from.size(); ++i) {
        from[i] = static_cast<uint32_t>(i * 2654435761u);
    }
    for (int x = 0; x < 4; ++x) {
        for (int width : {1, 2, 3, 4, 5, 8, 9, 31}) {
            const host::Rect r{x, 1, width, 2};
            std::vector<uint32_t> to(static_cast<size_t>(toPitch) * height * 2, 0xEE);
            std::vector<uint32_t> want = to;
            for (int y = r.y * 2; y < (r.y + r.height) * 2; ++y) {
                for (int px = r.x * 2; px < (r.x + r.width) * 2; ++px) {
                    want[static_cast<size_t>(y) * toPitch + px] = from[static_cast<size_t>(y / 2) * pitch + px / 2];
                }
            }
            ScaleUp(from.data(), pitch, r, 2, to.data(), toPitch);
            EXPECT_EQ(to, want) << "x " << x << ", width " << width;
        }
    }
}

}  // namespace
