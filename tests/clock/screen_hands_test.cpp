#include "tests/clock/saver_fixture.h"

TEST_F(SaverTest, TheMinuteHandAtTheHourFillsItsRectangleOnTheScreen) {
    // 3:00:45 with the hands' centre at (320, 240): the minute hand's body
    // is (318, 227), (318, 106), (322, 106), (322, 227), outline and all, and
    // the hour and second hands lie across the centre, clear of it.
    Start("AlarmOn=0\r\n", 3, 0, 45);
    Frame();
    int wrong = 0;
    for (int y = 100; y < 235; ++y) {
        for (int x = 314; x < 327; ++x) {
            bool inside = x >= 318 && x <= 322 && y >= 106 && y <= 227;
            if (host.Pixel(x, y) != (inside ? 0xFFFFFFu : 0x808080u)) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(host.Pixel(250, 240), kYellowRgb);
    EXPECT_EQ(host.Pixel(400, 240), 0xFFFFFFu);
}
