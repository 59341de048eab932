#include "src/display/display.h"
#include "src/shell/shell.h"
#include "src/shell/shell_parts.h"

void HandleTick(HWND window) {
    // Counted in 32 bits with wrap-around: after a refused request it runs on
    // below zero and only comes back to zero 2^32 ticks later.
    AutoStopCountdown = int32_t(uint32_t(AutoStopCountdown) - 1u);
    if (AutoStopCountdown == 0) {
        RequestClose(HWND());
        return;
    }
    if (!Paused && PrepareFrame()) {
        HDC dc = GetDC(window);
        ShowFrame(dc);
        ReleaseDC(window, dc);
    }
}
