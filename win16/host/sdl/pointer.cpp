#include <algorithm>
#include <cstdint>

#include "win16/host/sdl/pointer_query.h"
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

void SdlHostObject::FromDisplay(int* x, int* y) { Mapping().FromDisplay(x, y); }

void SdlHostObject::ToDisplay(int* x, int* y) { Mapping().ToDisplay(x, y); }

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
