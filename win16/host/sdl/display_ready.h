// Inside the SDL host only: waiting for the display without asking it in
// vain. Every pump of SDL's events reads the X socket, a call that fails
// when nothing came; between frames nothing usually has.
#pragma once

#include <SDL.h>

namespace sdl_host {

// False only when surely nothing waits: SDL's queue is empty and the
// window's X connection has neither events read ahead nor bytes to read,
// and SDL has had its pump within the last second (it keeps the X server's
// own blanking off there). True whenever it cannot tell: another video
// driver, no window yet.
bool EventsMayWait(SDL_Window* window);

enum class DisplayWait {
    Cannot,    // not X11, or no window: SDL must wait itself, at once
    TimedOut,  // the ms passed with nothing to read and no wake-up
    Woken,     // the connection has something to read, or a wake-up came
};

// Sleeps until the window's X connection has something to read, a wake-up
// comes, or ms have passed.
DisplayWait WaitOnDisplay(SDL_Window* window, int ms);

// Ends a WaitOnDisplay early; safe from any thread.
void WakeDisplayWait();

}  // namespace sdl_host
