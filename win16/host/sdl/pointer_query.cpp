/*
 * Asks over SDL's own X connection for the pointer relative to the window; a pointer on another X
 * screen also gives false, and the caller falls back.
 */
#include "win16/host/sdl/pointer_query.h"

#include <X11/Xlib.h>

#include "win16/host/sdl/x11_window.h"

namespace sdl_host {

bool QueryX11Pointer(SDL_Window* window, int* x, int* y) {
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!X11Of(window, &display, &xwindow)) {
        return false;
    }
    ::Window root = 0;
    ::Window child = 0;
    int rootX = 0;
    int rootY = 0;
    unsigned int mask = 0;
    return XQueryPointer(display, xwindow, &root, &child, &rootX, &rootY, x, y, &mask) != 0;
}

}  // namespace sdl_host
