// Rectangles and the system-wide state the saver sets.
#include <algorithm>

#include "win16/gdi/device.h"
#include "win16/kernel/kernel.h"
#include "win16/user/windows_internal.h"

BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b) {
    if (!result || !a || !b) return FALSE;
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (r.left >= r.right || r.top >= r.bottom) {
        *result = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *result = r;
    return TRUE;
}

void user::KeepInputGrab() {
    WindowSystem& s = windows();
    // A program on its way out (a signal, or no surface to show) takes nothing.
    if (!s.saverRunning || s.grabHeld || s.terminating || !gdi::ConnectHost()) return;
    s.grabHeld = host::Current().GrabInput(true);
    if (!s.grabHeld && !s.grabRefusalSaid) {
        s.grabRefusalSaid = true;
        OutputDebugString("tindo: another program holds the keyboard or the pointer; asking for the grab on every tick\n");
    }
}

BOOL SystemParametersInfo(UINT action, UINT param, void* data, UINT) {
    if (action != SPI_SCREENSAVERRUNNING) return FALSE;
    // A running saver holds the keyboard and pointer and keeps the desktop's
    // own blanking away; the previous state goes back to the caller.
    user::WindowSystem& s = user::windows();
    if (data) *static_cast<BOOL*>(data) = s.saverRunning ? TRUE : FALSE;
    s.saverRunning = param != 0;
    s.grabHeld = false;
    s.grabRefusalSaid = false;
    if (s.saverRunning) {
        user::KeepInputGrab();
    } else if (gdi::ConnectHost()) {
        host::Current().GrabInput(false);
    }
    return TRUE;
}
