/*
 * Checks the table of clock offsets that BuildDriftPath fills in the global DriftPath from the
 * screen size and the size held in ClockSprite. A test puts a bare clock object in place, then
 * sets ScreenWidth and ScreenHeight and builds, since the function takes its input from these
 * globals. The results are checked as single points, as extremes over the table, and as what is
 * left after a rebuild or a failed build.
 */
#include <algorithm>

#include "src/display/display.h"
#include "src/image/image.h"
#include "src/shell/shell.h"
#include "tests/case_name.h"
#include "tests/shell/shell_fixture.h"
#include "win16/kernel/builtin.h"

namespace {

class DriftPathTest : public ShellTest {
protected:
    // A clock object as the loaded face records it, without its picture.
    void UseClockOfSize(int16_t width, int16_t height) {
        ClockSprite = new SpriteImage("none", 0);
        ClockSprite->valid = 1;
        ClockSprite->width = width;
        ClockSprite->height = height;
    }
    void BuildFor(int16_t width, int16_t height) {
        ScreenWidth = width;
        ScreenHeight = height;
        // A failed ASSERT returns from this helper alone; the calling test goes on and reads
        // DriftPath.
        ASSERT_EQ(BuildDriftPath(), 1);
    }
};

TEST_F(DriftPathTest, TheSampleTableFor640By480HoldsToThePixel) {
    UseClockOfSize(360, 355);
    BuildFor(640, 480);
    struct Sample {
        int i, x, y;
    };
    // The samples fit x = 140 sin(2πi/1024) and y = 62.5 sin(4πi/1024), cut towards zero, where
    // 140 and 62.5 are half of 640 - 360 and 480 - 355. At i = 64, y is 44.19 and so 44.
    const Sample samples[] = {{0, 0, 0},     {1, 0, 0},      {2, 1, 1},     {64, 53, 44},   {128, 98, 62},
                              {256, 139, 0}, {384, 98, -62}, {512, 0, 0},   {640, -98, 62}, {768, -139, 0},
                              {896, -98, -62}, {1023, 0, 0}};
    ASSERT_EQ(DriftPath.count, 1024);
    for (const Sample& s : samples) {
        EXPECT_EQ(DriftPath.x[s.i], s.x) << "x[" << s.i << "]";
        EXPECT_EQ(DriftPath.y[s.i], s.y) << "y[" << s.i << "]";
    }
}

// Half the free width at 640 is 140, yet the expected peak is 139, as a value just under 140 is
// cut to.
struct SpanCase {
    int16_t width, height;
    int16_t xSpan, ySpan;
};

class DriftSpanTest : public DriftPathTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(DriftSpanTest, ThePathSpansTheFreeSpaceOnePixelShortOfItsHalf) {
    UseClockOfSize(360, 355);
    BuildFor(GetParam().width, GetParam().height);
    auto [xLow, xHigh] = std::minmax_element(DriftPath.x, DriftPath.x + DriftPath.count);
    auto [yLow, yHigh] = std::minmax_element(DriftPath.y, DriftPath.y + DriftPath.count);
    EXPECT_EQ(*xLow, -GetParam().xSpan);
    EXPECT_EQ(*xHigh, GetParam().xSpan);
    EXPECT_EQ(*yLow, -GetParam().ySpan);
    EXPECT_EQ(*yHigh, GetParam().ySpan);
}

INSTANTIATE_TEST_SUITE_P(Screens, DriftSpanTest,
                         ::testing::Values(SpanCase{640, 480, 139, 62}, SpanCase{800, 600, 219, 122},
                                           SpanCase{1024, 768, 331, 206}),
                         [](const auto& info) {
                             return CaseName(std::to_string(info.param.width) + " by " +
                                             std::to_string(info.param.height));
                         });

TEST_F(DriftPathTest, OnLargerScreensTheLastPointLiesJustLeftOfAndAboveTheCentre) {
    UseClockOfSize(360, 355);
    BuildFor(1024, 768);
    EXPECT_EQ(DriftPath.x[1023], -2);
    EXPECT_EQ(DriftPath.y[1023], -2);
    EXPECT_EQ(DriftPath.x[512], 0) << "a tiny negative sine truncates to 0";
}

TEST_F(DriftPathTest, WithoutAPictureThePathSpansTheWholeScreen) {
    ClockSprite = new SpriteImage("none", 0);
    ClockSprite->width = 360;  // recorded, but the picture never loaded
    BuildFor(640, 480);
    // Half of 640 less one. Were the clock's 360 taken off, this would be 139, so a width must not
    // count while valid is not set.
    EXPECT_EQ(DriftPath.x[256], 319);
    EXPECT_EQ(DriftPath.y[128], 239);
}

TEST_F(DriftPathTest, ARebuildKeepsItsArrays) {
    UseClockOfSize(360, 355);
    BuildFor(640, 480);
    int16_t* x = DriftPath.x;
    BuildFor(800, 600);
    EXPECT_EQ(DriftPath.x, x);
    // At 640 this point is 139, so 219 shows that the kept array was filled anew.
    EXPECT_EQ(DriftPath.x[256], 219);
}

TEST_F(DriftPathTest, NoClockObjectOrNoMemoryForThePathIsReportedNotACrash) {
    ScreenWidth = 640;
    ScreenHeight = 480;
    testing::internal::CaptureStderr();
    EXPECT_EQ(BuildDriftPath(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("tindo: not enough memory for the clock picture"),
              std::string::npos);

    UseClockOfSize(360, 355);
    DWORD ceiling = GlobalAllocCeiling();
    // 1024 points of two bytes need 2048 bytes, so the ceiling is one byte too low for an array.
    SetGlobalAllocCeiling(2047);
    testing::internal::CaptureStderr();
    EXPECT_EQ(BuildDriftPath(), 0);
    std::string said = testing::internal::GetCapturedStderr();
    SetGlobalAllocCeiling(ceiling);
    EXPECT_NE(said.find("tindo: not enough memory for the drift path"), std::string::npos);
    EXPECT_EQ(DriftPath.x, nullptr);
    EXPECT_EQ(DriftPath.y, nullptr);
}

}  // namespace
