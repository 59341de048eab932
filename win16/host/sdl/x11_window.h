// Inside the SDL host only: the X11 side of one of SDL's windows.
#pragma once

#include <SDL.h>

// Xlib's Display, without Xlib's header.
struct _XDisplay;

namespace sdl_host {

// The window's X display and X window; false when there is no window or it
// is not an X11 one.
bool X11Of(SDL_Window* window, _XDisplay** display, unsigned long* xwindow);

}  // namespace sdl_host
