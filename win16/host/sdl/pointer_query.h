// Inside the SDL host only: asking the display server where the pointer is.
#pragma once

#include <SDL.h>

namespace sdl_host {

// The pointer relative to the window (or to the screen without one), asked
// of the X server itself so that synthetic motion is seen at once. False
// when the display is not X11.
bool QueryX11Pointer(SDL_Window* window, int* x, int* y);

}  // namespace sdl_host
