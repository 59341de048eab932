// The icon of our own window, which the window manager puts in its task bar
// and window switcher (on X11, _NET_WM_ICON).
#include "win16/host/sdl/sdl_host_class.h"

namespace sdl_host {

void SdlHostObject::SetSurfaceIcon(int side, const uint32_t* argb) {
    // A framework's window is not ours to label.
    if (!window_ || foreign_ || side <= 0 || !argb) {
        return;
    }
    // SDL copies the pixels; the surface only lends them.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), side, side, 32, side * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!icon) {
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

}  // namespace sdl_host
