#include "win16/host/win32/win32_host_class.h"

namespace win32_host {

namespace {

// p of `to` display pixels in a framebuffer of `from`, rounding down.
int Shrink(int p, int from, int to) {
    int64_t scaled = int64_t(p) * from;
    int64_t q = scaled / to;
    return int((scaled % to != 0 && scaled < 0) ? q - 1 : q);
}

}  // namespace

void Win32HostObject::FromDisplay(int* x, int* y) {
    if (Reducing() && displayWidth_ > 0 && displayHeight_ > 0) {
        *x = Shrink(*x, scale_.reducedWidth, displayWidth_);
        *y = Shrink(*y, scale_.reducedHeight, displayHeight_);
        return;
    }
    *x = sdl_host::Unscale(*x, Up());
    *y = sdl_host::Unscale(*y, Up());
}

void Win32HostObject::ToDisplay(int* x, int* y) {
    if (Reducing() && scale_.reducedWidth > 0 && scale_.reducedHeight > 0) {
        *x = int((2 * int64_t(*x) + 1) * displayWidth_ / (2 * int64_t(scale_.reducedWidth)));
        *y = int((2 * int64_t(*y) + 1) * displayHeight_ / (2 * int64_t(scale_.reducedHeight)));
        return;
    }
    const int scale = Up();
    *x = *x * scale + scale / 2;
    *y = *y * scale + scale / 2;
}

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
    ToDisplay(&x, &y);
    POINT p{x, y};
    if (window_) {
        ClientToScreen(window_, &p);
    }
    SetCursorPos(p.x, p.y);
}

void Win32HostObject::ShowPointer(bool visible) {
    if (parent_ || visible == pointerShown_) {
        return;
    }
    pointerShown_ = visible;
    SetCursor(visible ? LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)) : nullptr);
}

}  // namespace win32_host
