/*
 * Asks to close once the pointer has strayed far enough from where the first call found it.
 */
#include "src/shell/shell.h"
#include "src/shell/shell_parts.h"

namespace {

int16_t Distance16(int16_t a, int16_t b) {
    int16_t d = int16_t(a - b);
    return d < 0 ? int16_t(-d) : d;
}

}  // namespace

// Positions come from the pointer itself, never from the message.
void MouseTest() {
    POINT now;
    GetCursorPos(&now);
    if (!MouseStartCaptured) {
        MouseStart = now;
        MouseStartCaptured = 1;
        return;
    }
    int16_t d = int16_t(Distance16(now.x, MouseStart.x) + Distance16(now.y, MouseStart.y));
    if (d > 10 && !MouseCloseGuard) {
        // Set before the call, because RequestClose clears it after a refused password to let
        // movement ask again.
        MouseCloseGuard = 1;
        RequestClose(HWND());
    }
}
