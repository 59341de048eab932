#include "src/clock/clock.h"
#include "src/display/display.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "src/shell/shell_parts.h"

namespace {

// How long after the change of the second a tick that waits for it comes:
// the hundredths it is reckoned from leave up to 10 ms more, and the timer's
// clock, read when the tick began, lags the reading of the time.
constexpr int16_t SecondMarginMs = 2;

// Counts the 30 ms periods since the last count; true when the countdown
// came down to zero with them. Counted in 32 bits with wrap-around: after a
// refused request it runs on below zero and only comes back to zero 2^32
// periods later.
bool CountDown() {
    DWORD now = GetTickCount();
    DWORD periods = (now - CountedUntil) / TICK_MS;
    CountedUntil += periods * TICK_MS;
    uint32_t before = uint32_t(AutoStopCountdown);
    AutoStopCountdown = int32_t(before - periods);
    return before - 1u < periods;
}

// Milliseconds until just after the next change of the second of the local
// time, from the reading a frame made on this tick, or a new one when none
// did: the timers' clock stands still while a tick runs.
UINT UntilNextSecond() {
    int16_t hundredths = ClockHundredths;
    if (ClockReadAt != GetTickCount()) {
        _dostime_t now;
        _dos_gettime(&now);
        hundredths = now.hsecond;
    }
    return UINT((100 - hundredths) * 10 + SecondMarginMs);
}

// The frame timer runs, and not every TICK_MS: it waits for the next
// second, or for the auto-stop's last period.
bool WaitsForSecond() { return TimerId != 0 && !QuitAccepted && TimerElapse != TICK_MS; }

void SetFrameTimer(HWND window, UINT elapse) {
    SetTimer(window, 1, elapse, nullptr);
    TimerElapse = elapse;
}

void DrawFrameNow(HWND window) {
    if (!Paused && PrepareFrame()) {
        HDC dc = GetDC(window);
        ShowFrame(dc);
        ReleaseDC(window, dc);
    }
}

}  // namespace

void HandleTick(HWND window) {
    if (CountDown()) {
        RequestClose(HWND());
    } else {
        DrawFrameNow(window);
    }
    NextTick(window);
}

void NextTick(HWND window) {
    if (TimerId == 0 || QuitAccepted) {
        return;
    }
    UINT elapse = TICK_MS;
    // A clock that stands still, rings not, and shows what it has drawn
    // changes next when the second does; so does one that is paused.
    if (!Settings.MoveClock && !AlarmRinging && (Paused || FrameOnScreen())) {
        elapse = UntilNextSecond();
        // The auto-stop's last period may end sooner: its tick comes then.
        if (AutoStopCountdown > 0 && AutoStopCountdown <= int32_t(elapse / TICK_MS) + 1) {
            int32_t left = int32_t(CountedUntil + DWORD(AutoStopCountdown) * TICK_MS - GetTickCount());
            if (left < int32_t(elapse)) {
                elapse = UINT(left > 1 ? left : 1);
            }
        }
    }
    // Every 30 ms as before, the timer keeps its own pace.
    if (elapse == TICK_MS && TimerElapse == TICK_MS) {
        return;
    }
    SetFrameTimer(window, elapse);
}

void ResumeTicks(HWND window) {
    if (WaitsForSecond()) {
        SetFrameTimer(window, TICK_MS);
    }
}

void ShowKeyNow(HWND window) {
    if (!WaitsForSecond()) {
        return;
    }
    DrawFrameNow(window);
    NextTick(window);
}
