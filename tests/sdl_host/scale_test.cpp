/*
 * Checks how a whole-number factor is picked for a screen size, how a coordinate on the enlarged
 * side is taken back to a framebuffer pixel, and how a rectangle of pixels is blown up into
 * blocks. The copying tests fill the destination with 0xEE and compare the whole buffer, so a
 * stray write outside the rectangle fails them just as a wrong pixel does.
 */
#include <gtest/gtest.h>

#include <vector>

#include "win16/host/sdl/scale.h"

namespace {

using sdl_host::ChooseScale;
using sdl_host::ScaleUp;
using sdl_host::Unscale;

struct ScaleCase {
    int width, height, asked, scale;
};

class ChooseScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ChooseScaleTest, KeepsAtLeast1280By960OrWhatIsAsked) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(ChooseScale(c.width, c.height, c.asked), c.scale) << c.width << "x" << c.height << " asked " << c.asked;
}

// With nothing asked, the rows fit the smaller of width / 1280 and height / 960 in whole numbers,
// but at least 1: 7680 x 4320 gives 6 and 4, so 4, and 2559 x 1920 drops to 1 for one missing
// column. A forced factor stops at the shorter side, 768 for 1024 x 768.
INSTANTIATE_TEST_SUITE_P(
    Screens, ChooseScaleTest,
    ::testing::Values(ScaleCase{1024, 768, 0, 1}, ScaleCase{1920, 1080, 0, 1}, ScaleCase{2560, 1440, 0, 1},
                      ScaleCase{2560, 1920, 0, 2}, ScaleCase{2559, 1920, 0, 1}, ScaleCase{3840, 2160, 0, 2},
                      ScaleCase{3840, 2880, 0, 3}, ScaleCase{7680, 4320, 0, 4}, ScaleCase{0, 0, 0, 1},
                      // A negative value is no value: automatic.
                      ScaleCase{3840, 2160, -3, 2},
                      // Forced, but never past one pixel left.
                      ScaleCase{1024, 768, 1, 1}, ScaleCase{3840, 2160, 1, 1}, ScaleCase{1024, 768, 3, 3},
                      ScaleCase{1024, 768, 30000, 768}, ScaleCase{0, 0, 2, 1}));

// Plain C++ division turns -1 / 2 into 0, which would put a point just left of the picture onto
// its first pixel.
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
        // An odd multiplier modulo 2^32 gives each pixel a different value, so one copied from the
        // wrong place shows.
        from[i] = static_cast<uint32_t>(i * 2654435761u);
    }
    const host::Rect r{2, 1, 4, 3};
    // Three spare columns a row: code that stepped by the width instead of the pitch would shear
    // the result.
    const int toPitch = width * scale + 3;
    std::vector<uint32_t> to(static_cast<size_t>(toPitch) * height * scale, 0xEE);
    std::vector<uint32_t> want = to;
    for (int y = r.y * scale; y < (r.y + r.height) * scale; ++y) {
        for (int x = r.x * scale; x < (r.x + r.width) * scale; ++x) {
            // At scale 3, destination column 8 reads source column 8 / 3 = 2.
            want[static_cast<size_t>(y) * toPitch + x] = from[static_cast<size_t>(y / scale) * pitch + x / scale];
        }
    }
    ScaleUp(from.data(), pitch, r, scale, to.data(), toPitch);
    EXPECT_EQ(to, want);
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaleUpFactorTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
