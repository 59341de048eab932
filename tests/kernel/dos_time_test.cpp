/*
 * Feeds fixed clock readings through an installed host and checks the time of day that
 * _dos_gettime reports.
 */
#include <gtest/gtest.h>

#include "win16/host/headless/headless.h"
#include "win16/windows.h"

namespace {

// A host whose clock reads exactly what the test says, a leap second too.
class FixedTimeHost : public host::HeadlessHost {
public:
    void LocalTime(std::tm* out, int* millisecond) override {
        *out = time;
        *millisecond = this->millisecond;
    }
    std::tm time{};
    int millisecond = 0;
};

}  // namespace

TEST(DosTimeTest, TheTimeOfDayIsTheHostsLocalTimeWithALeapSecondHeldAt59) {
    struct Case {
        int hour, minute, second, millisecond;
        // Milliseconds are cut, not rounded, to hundredths: 999 gives 99 and 9 gives 0. Second 60
        // comes out as 59 with its 500 ms kept as 50.
        int expectSecond, expectHundredths;
    } cases[] = {{19, 30, 59, 0, 59, 0}, {0, 0, 0, 9, 0, 0}, {12, 7, 31, 999, 31, 99}, {23, 59, 60, 500, 59, 50}};
    FixedTimeHost h;
    host::Install(&h);
    for (const Case& c : cases) {
        h.time.tm_hour = c.hour;
        h.time.tm_min = c.minute;
        h.time.tm_sec = c.second;
        h.millisecond = c.millisecond;
        _dostime_t now{};
        _dos_gettime(&now);
        EXPECT_EQ(now.hour, c.hour);
        EXPECT_EQ(now.minute, c.minute);
        EXPECT_EQ(now.second, c.expectSecond);
        EXPECT_EQ(now.hsecond, c.expectHundredths);
    }
    // The installed pointer refers to a local object, so it is replaced before that object goes
    // out of scope.
    host::Install(nullptr);
}
