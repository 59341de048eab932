/*
 * Reads, moves and shows or hides the pointer, converting between framebuffer coordinates and the
 * display's pixels through the current Mapping().
 */
#include "win16/host/win32/win32_host_class.h"

namespace win32_host {

void Win32HostObject::FromDisplay(int* x, int* y) { Mapping().FromDisplay(x, y); }

void Win32HostObject::ToDisplay(int* x, int* y) { Mapping().ToDisplay(x, y); }

void Win32HostObject::PointerPosition(int* x, int* y) {
    POINT p{};
    GetCursorPos(&p);
    if (window_) {
        ScreenToClient(window_, &p);
    }
    *x = p.x;
    *y = p.y;
    FromDisplay(x, y);
}

void Win32HostObject::WarpPointer(int x, int y) {
    if (parent_) {
        return;
    }
    // Scaling comes before ClientToScreen, since the mapping works in window coordinates and
    // SetCursorPos takes screen ones.
    ToDisplay(&x, &y);
    POINT p{x, y};
    if (window_) {
        ClientToScreen(window_, &p);
    }
    SetCursorPos(p.x, p.y);
}

void Win32HostObject::ShowPointer(bool visible) {
    // A preview leaves the cursor's shape alone.
    if (parent_ || visible == pointerShown_) {
        return;
    }
    pointerShown_ = visible;
    SetCursor(visible ? LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)) : nullptr);
}

}  // namespace win32_host
