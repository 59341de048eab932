/*
 * Finds the X11 connection behind an SDL window and asks its server for the pointer, in window
 * coordinates.
 */
#include "win16/host/sdl/pointer_query.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace sdl_host {

bool QueryX11Pointer(SDL_Window* window, int* x, int* y) {
    if (!window) {
        return false;
    }
    SDL_SysWMinfo info;
    // SDL checks this version before filling in info, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    ::Window root = 0;
    ::Window child = 0;
    int rootX = 0;
    int rootY = 0;
    unsigned int mask = 0;
    return XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &rootX, &rootY, x, y,
                         &mask) != 0;
}

}  // namespace sdl_host
