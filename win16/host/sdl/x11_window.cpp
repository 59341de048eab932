/*
 * Gets a window's native handles from SDL; on false both outputs stay unwritten.
 */
#include "win16/host/sdl/x11_window.h"

#include <SDL_syswm.h>

namespace sdl_host {

bool X11Of(SDL_Window* window, _XDisplay** display, unsigned long* xwindow) {
    SDL_SysWMinfo info;
    // SDL fills the struct only when it carries the caller's version.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    *display = info.info.x11.display;
    *xwindow = info.info.x11.window;
    return true;
}

}  // namespace sdl_host
