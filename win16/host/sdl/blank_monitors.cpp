// Every monitor the saver's own window does not cover gets a black window,
// so the whole desk goes dark and the clock shows on the primary monitor.
#include "win16/host/sdl/sdl_host_class.h"

namespace sdl_host {

namespace {

void PaintBlack(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        SDL_UpdateWindowSurface(window);
    }
}

bool Covers(const SDL_Rect& outer, const Monitor& m) {
    return m.x >= outer.x && m.y >= outer.y && m.x + m.width <= outer.x + outer.w &&
           m.y + m.height <= outer.y + outer.h;
}

}  // namespace

void SdlHostObject::OpenBlankWindows() {
    SDL_Rect primary{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(0, &primary) != 0) {
        return;
    }
    for (const Monitor& m : QueryMonitors()) {
        // A mirror of the primary monitor shows the saver already.
        if (Covers(primary, m)) {
            continue;
        }
        SDL_Window* window = SDL_CreateWindow("", m.x, m.y, m.width, m.height,
                                              SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP |
                                                  SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_SHOWN);
        if (!window) {
            continue;
        }
        PaintBlack(window);
        blanks_.push_back(BlankWindow{window, m.x, m.y});
    }
}

void SdlHostObject::CloseBlankWindows() {
    for (const BlankWindow& blank : blanks_) {
        SDL_DestroyWindow(blank.window);
    }
    blanks_.clear();
}

SdlHostObject::BlankWindow* SdlHostObject::FindBlank(uint32_t windowId) {
    for (BlankWindow& blank : blanks_) {
        if (SDL_GetWindowID(blank.window) == windowId) {
            return &blank;
        }
    }
    return nullptr;
}

void SdlHostObject::RepaintBlank(uint32_t windowId) {
    if (BlankWindow* blank = FindBlank(windowId)) {
        PaintBlack(blank->window);
    }
}

}  // namespace sdl_host
