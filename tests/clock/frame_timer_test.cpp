// The frame timer: a still clock sleeps from one second of the local time to
// the next, a key shows at once, and the auto-stop keeps the time of 500000
// periods of 30 ms however the ticks fall.
#include <vector>

#include "src/display/display.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "tests/clock/saver_fixture.h"

namespace {

// The local time is set this long after the virtual clock's start, so its
// seconds change at 437 + k * 1000 ms, never on a multiple of 30.
constexpr uint32_t SecondsStartAt = 437;

class FrameTimerTest : public SaverTest {
protected:
    void StartAt(const std::string& settings) {
        host::Event event;
        host.WaitEvent(&event, SecondsStartAt);
        Start(settings, 10, 9, 36);
    }
    std::vector<uint32_t> Screen() const {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) pixels.push_back(host.Pixel(x, y));
        }
        return pixels;
    }
};

TEST_F(FrameTimerTest, AStillClockWakesOnceASecondJustAfterTheSecondChanges) {
    StartAt("AlarmOn=1\r\nAlarmHrs=3\r\nAlarmMins=30\r\n");
    RunUntil(SecondsStartAt + 2000);
    uint32_t sleeps = host.SleepingWaits();
    size_t flushes = host.flushTimes.size();
    RunUntil(SecondsStartAt + 12000);
    EXPECT_EQ(host.SleepingWaits() - sleeps, 10u) << "one wake-up a second";
    std::vector<uint32_t> times(host.flushTimes.begin() + long(flushes), host.flushTimes.end());
    ASSERT_EQ(times.size(), 10u) << "each second's hands reach the screen";
    for (size_t i = 0; i < times.size(); ++i) {
        uint32_t since = times[i] - SecondsStartAt;
        EXPECT_EQ(since / 1000, 2 + i) << "frame " << i;
        EXPECT_LE(since % 1000, 12u) << "frame " << i << " comes late in its second";
    }
}

TEST_F(FrameTimerTest, AnArrowKeysNewAlarmHandIsOnScreenAtOnce) {
    StartAt("AlarmOn=1\r\nAlarmHrs=3\r\nAlarmMins=30\r\nKeysPermitted=1\r\n");
    RunUntil(SecondsStartAt + 2500);
    std::vector<uint32_t> before = Screen();
    uint32_t at = host.Now() + 100;
    host.Key(at, VK_LEFT);
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        if (msg.message == WM_KEYDOWN) break;
    }
    ASSERT_EQ(Settings.AlarmMins, 29);
    EXPECT_EQ(host.Now(), at);
    EXPECT_EQ(host.flushTimes.back(), at) << "copied to the screen with the key";
    std::vector<uint32_t> shown = Screen();
    EXPECT_NE(shown, before) << "the alarm hand moved";
    // The same frame drawn afresh changes no pixel: the screen showed it all.
    ForgetShownFrame();
    HDC dc = GetDC(MainWindow);
    DrawFrame(dc);
    ReleaseDC(MainWindow, dc);
    EXPECT_EQ(Screen(), shown);
}

struct AutoStopCase {
    const char* name;
    const char* settings;
    uint32_t wakeUps;  // about as many in the 4 h 10 min
};

class AutoStopTest : public FrameTimerTest, public ::testing::WithParamInterface<AutoStopCase> {};

// 500000 periods of 30 ms from the timer's start: whether the ticks come
// once a second or every 30 ms, the request comes at the same moment.
TEST_P(AutoStopTest, TheSaverAsksToCloseFourHoursTenMinutesAfterItsTimerStarted) {
    StartAt(GetParam().settings);
    // Drifting, the clock is paused: its ticks still come every 30 ms and
    // count, and half a million frames would only slow the suite.
    if (Settings.MoveClock) host.Key(SecondsStartAt + 100, VK_F10);
    RunUntil(SecondsStartAt + 16000000, [] { return QuitAccepted != 0; });
    EXPECT_EQ(QuitAccepted, 1);
    EXPECT_EQ(AutoStopCountdown, 0);
    EXPECT_EQ(host.Now() - SecondsStartAt, 15000000u);
    EXPECT_NEAR(double(host.SleepingWaits()), double(GetParam().wakeUps), 5.0);
}

INSTANTIATE_TEST_SUITE_P(Motions, AutoStopTest,
                         ::testing::Values(AutoStopCase{"Still", "KeysPermitted=1\r\n", 15000},
                                           AutoStopCase{"Drifting", "KeysPermitted=1\r\nMoveClock=1\r\n", 500000}),
                         [](const ::testing::TestParamInfo<AutoStopCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
