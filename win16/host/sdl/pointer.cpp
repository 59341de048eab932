#include <algorithm>
#include <cstdint>

#include "win16/host/sdl/pointer_query.h"
#include "win16/host/sdl/scale.h"
#include "win16/host/sdl/sdl_host_class.h"

namespace sdl_host {

void SdlHostObject::ToFramebuffer(uint32_t windowId, int x, int y, int* outX, int* outY) {
    const BlankWindow* blank = FindBlank(windowId);
    if (blank) {
        x += blank->x - mainX_;
        y += blank->y - mainY_;
    }
    FromDisplay(&x, &y);
    *outX = x;
    *outY = y;
    // The black monitors belong to the saver's screen: what happens there
    // reaches it at the nearest point of its own window, where the program
    // has a window to give it to.
    if (blank && framebuffer_.width > 0 && framebuffer_.height > 0) {
        *outX = std::clamp(*outX, 0, framebuffer_.width - 1);
        *outY = std::clamp(*outY, 0, framebuffer_.height - 1);
    }
}

namespace {

// p of `to` display pixels in a framebuffer of `from`, rounding down.
int Shrink(int p, int from, int to) {
    int64_t scaled = int64_t(p) * from;
    int64_t q = scaled / to;
    return int((scaled % to != 0 && scaled < 0) ? q - 1 : q);
}

}  // namespace

void SdlHostObject::FromDisplay(int* x, int* y) {
    if (Reducing() && displayWidth_ > 0 && displayHeight_ > 0) {
        *x = Shrink(*x, scale_.reducedWidth, displayWidth_);
        *y = Shrink(*y, scale_.reducedHeight, displayHeight_);
        return;
    }
    *x = Unscale(*x, Up());
    *y = Unscale(*y, Up());
}

void SdlHostObject::ToDisplay(int* x, int* y) {
    if (Reducing() && scale_.reducedWidth > 0 && scale_.reducedHeight > 0) {
        *x = int((2 * int64_t(*x) + 1) * displayWidth_ / (2 * int64_t(scale_.reducedWidth)));
        *y = int((2 * int64_t(*y) + 1) * displayHeight_ / (2 * int64_t(scale_.reducedHeight)));
        return;
    }
    // To the middle of the block that shows the pixel.
    int scale = Up();
    *x = *x * scale + scale / 2;
    *y = *y * scale + scale / 2;
}

void SdlHostObject::PointerPosition(int* x, int* y) {
    *x = 0;
    *y = 0;
    if (!connected_) {
        return;
    }
    if (!QueryX11Pointer(window_, x, y)) {
        // Elsewhere SDL's global state is the best there is; relative to our window.
        SDL_GetGlobalMouseState(x, y);
        if (window_) {
            int left = 0;
            int top = 0;
            SDL_GetWindowPosition(window_, &left, &top);
            *x -= left;
            *y -= top;
        }
    }
    FromDisplay(x, y);
}

void SdlHostObject::WarpPointer(int x, int y) {
    if (!connected_ || foreign_) {
        return;
    }
    ToDisplay(&x, &y);
    if (window_) {
        SDL_WarpMouseInWindow(window_, x, y);
    } else {
        SDL_WarpMouseGlobal(x, y);
    }
}

void SdlHostObject::ShowPointer(bool visible) {
    if (connected_ && !foreign_) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

}  // namespace sdl_host
