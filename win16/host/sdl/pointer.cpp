#include "win16/host/sdl/pointer_query.h"
#include "win16/host/sdl/sdl_host_class.h"

namespace sdl_host {

void SdlHostObject::PointerPosition(int* x, int* y) {
    *x = 0;
    *y = 0;
    if (!connected_ || QueryX11Pointer(window_, x, y)) {
        return;
    }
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

void SdlHostObject::WarpPointer(int x, int y) {
    if (!connected_) {
        return;
    }
    if (window_) {
        SDL_WarpMouseInWindow(window_, x, y);
    } else {
        SDL_WarpMouseGlobal(x, y);
    }
}

void SdlHostObject::ShowPointer(bool visible) {
    if (connected_) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

}  // namespace sdl_host
