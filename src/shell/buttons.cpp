#include "src/shell/shell.h"
#include "src/shell/shell_parts.h"

// Nudges the pointer one pixel up and to the right of the press (left where
// it cannot go right, in the bottom-right corner), then asks to close.
void HandleButton() {
    POINT p;
    GetCursorPos(&p);
    p.x = int16_t(p.x + 1);
    p.y = int16_t(p.y + 1);
    SetCursorPos(p.x, p.y);
    POINT q;
    GetCursorPos(&q);
    if (q.x != p.x && q.y != p.y) {
        p.x = int16_t(p.x - 2);
    }
    p.y = int16_t(p.y - 2);
    SetCursorPos(p.x, p.y);
    RequestClose(HWND());
}
