// Rectangles and the system-wide state the saver sets.
#include <algorithm>

#include "win16/gdi/device.h"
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

BOOL SystemParametersInfo(UINT action, UINT param, void* data, UINT) {
    if (action != SPI_SCREENSAVERRUNNING) return FALSE;
    // A running saver holds the keyboard and pointer and keeps the desktop's
    // own blanking away; the previous state goes back to the caller.
    bool& running = user::windows().saverRunning;
    if (data) *static_cast<BOOL*>(data) = running ? TRUE : FALSE;
    running = param != 0;
    if (gdi::ConnectHost()) host::Current().GrabInput(running);
    return TRUE;
}
