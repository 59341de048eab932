// Inside the SDL host only: the monitors to blank, and a black window over
// one of them, as the display at hand lets a program cover an output.
#pragma once

#include <SDL.h>

#include <vector>

#include "win16/host/sdl/monitors.h"

namespace sdl_host {

// The X server's own monitors on X11; elsewhere (a Wayland compositor's
// outputs) SDL's displays, the first of them the primary.
std::vector<Monitor> DesktopMonitors();

// A window over the monitor, to be painted black: on X11 one that no window
// manager moves, at the monitor's place and size; elsewhere full screen on
// the monitor's output.
SDL_Window* OpenBlankWindow(const Monitor& monitor);

// The saver's own full-screen window over these bounds (the primary
// monitor's): on X11 one that no window manager manages either, as a
// framework's are; elsewhere full screen on the first output.
SDL_Window* OpenSaverWindow(const char* caption, const SDL_Rect& bounds);

}  // namespace sdl_host
