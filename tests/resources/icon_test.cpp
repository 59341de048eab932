// "MY_ICON": the clock of the pictures, small, in the format the About box
// and the window class read.
#include <gtest/gtest.h>

#include "tests/resources/resource_reader.h"

namespace {

struct IconPixel {
    Colour colour;
    bool shown;
};

class IconTest : public ::testing::Test {
protected:
    ResourceBytes icon = ProgramResource("my_icon", RT_ICON);
    // 32-bit rows bottom-up after the header, then the 1-bit mask.
    IconPixel At(int x, int y) const {
        const uint8_t* p = icon.data + 40 + ((31 - y) * 32 + x) * 4;
        const uint8_t mask = icon.data[40 + 32 * 32 * 4 + (31 - y) * 4 + x / 8];
        return IconPixel{Colour{p[2], p[1], p[0]}, (mask & (0x80 >> (x % 8))) == 0};
    }
};

TEST_F(IconTest, IsAThirtyTwoPixelImageWithItsMask) {
    ASSERT_NE(icon.data, nullptr);
    ASSERT_EQ(icon.size, 40u + 32 * 32 * 4 + 32 * 4);
    EXPECT_EQ(icon.Little(0, 4), 40u);
    EXPECT_EQ(icon.Little(4, 4), 32u);
    EXPECT_EQ(icon.Little(8, 4), 64u);  // colour rows and mask
    EXPECT_EQ(icon.Little(14, 2), 32u);
}

TEST_F(IconTest, ShowsTheRedClockWithItsBlueDialOnAClearGround) {
    ASSERT_EQ(icon.size, 40u + 32 * 32 * 4 + 32 * 4);
    EXPECT_FALSE(At(0, 0).shown);
    EXPECT_FALSE(At(31, 31).shown);
    int red = 0, blue = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const IconPixel p = At(x, y);
            if (!p.shown) continue;
            red += p.colour.r > 140 && p.colour.g < 80 && p.colour.b < 80;
            blue += p.colour.b > p.colour.r + 30 && p.colour.b < 160;
        }
    }
    EXPECT_GT(red, 40) << "the case";
    EXPECT_GT(blue, 200) << "the dial";
    EXPECT_TRUE(At(16, 16).shown);
}

}  // namespace
