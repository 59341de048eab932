#include "win16/host/sdl/blank_outputs.h"

#include <cstring>

namespace sdl_host {

namespace {

bool OnX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "x11") == 0;
}

// The SDL display that is exactly this monitor, -1 when none is (Xinerama
// heads across X screens, which SDL does not know).
int DisplayOf(const Monitor& monitor) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && bounds.x == monitor.x && bounds.y == monitor.y &&
            bounds.w == monitor.width && bounds.h == monitor.height) {
            return i;
        }
    }
    return -1;
}

// Left to no window manager: one puts a new window on the monitor it likes
// (sway's Xwayland on the focused output), not where it asks, and on one
// desktop only, which it unmaps when another desktop is shown.
SDL_Window* OpenUnmanagedWindow(const char* caption, const SDL_Rect& bounds, Uint32 flags) {
    SDL_SetHint(SDL_HINT_X11_FORCE_OVERRIDE_REDIRECT, "1");
    SDL_Window* window = SDL_CreateWindow(caption, bounds.x, bounds.y, bounds.w, bounds.h, flags);
    SDL_SetHint(SDL_HINT_X11_FORCE_OVERRIDE_REDIRECT, "0");
    return window;
}

}  // namespace

std::vector<Monitor> DesktopMonitors() {
    if (OnX11()) {
        return QueryMonitors();
    }
    std::vector<Monitor> monitors;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0) {
            monitors.push_back(Monitor{bounds.x, bounds.y, bounds.w, bounds.h, i == 0});
        }
    }
    return monitors;
}

SDL_Window* OpenBlankWindow(const Monitor& monitor) {
    const Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_SHOWN;
    if (OnX11()) {
        return OpenUnmanagedWindow("", SDL_Rect{monitor.x, monitor.y, monitor.width, monitor.height}, flags);
    }
    // A compositor places windows itself, but lays a full-screen one over
    // the output it is asked for.
    int display = DisplayOf(monitor);
    if (display >= 0) {
        return SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                monitor.width, monitor.height, flags | SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return SDL_CreateWindow("", monitor.x, monitor.y, monitor.width, monitor.height, flags);
}

SDL_Window* OpenSaverWindow(const char* caption, const SDL_Rect& bounds) {
    const Uint32 flags =
        SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SHOWN;
    if (OnX11()) {
        return OpenUnmanagedWindow(caption, bounds, flags);
    }
    return SDL_CreateWindow(caption, bounds.x, bounds.y, bounds.w, bounds.h, flags);
}

}  // namespace sdl_host
