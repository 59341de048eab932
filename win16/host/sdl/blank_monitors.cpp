// Every monitor the saver's own window does not cover gets a black window,
// so the whole desk goes dark and the clock shows on the primary monitor.
#include "win16/host/sdl/blank_outputs.h"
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

bool SamePlace(const Monitor& m, int x, int y, int width, int height) {
    return m.x == x && m.y == y && m.width == width && m.height == height;
}

}  // namespace

void SdlHostObject::LayBlankWindows(const SDL_Rect& primary) {
    std::vector<Monitor> monitors = DesktopMonitors();
    // A monitor gone or moved takes its black window with it.
    std::vector<BlankWindow> kept;
    for (const BlankWindow& blank : blanks_) {
        bool stays = false;
        for (const Monitor& m : monitors) {
            stays = stays || (SamePlace(m, blank.x, blank.y, blank.width, blank.height) && !Covers(primary, m));
        }
        if (stays) {
            kept.push_back(blank);
        } else {
            SDL_DestroyWindow(blank.window);
        }
    }
    blanks_ = kept;
    for (const Monitor& m : monitors) {
        // A mirror of the primary monitor shows the saver already.
        if (Covers(primary, m)) {
            continue;
        }
        bool laid = false;
        for (const BlankWindow& blank : blanks_) {
            laid = laid || SamePlace(m, blank.x, blank.y, blank.width, blank.height);
        }
        if (laid) {
            continue;
        }
        SDL_Window* window = OpenBlankWindow(m);
        if (!window) {
            continue;
        }
        PaintBlack(window);
        HoldWindow(window);
        blanks_.push_back(BlankWindow{window, m.x, m.y, m.width, m.height});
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
