#include <algorithm>
#include <cstring>

#include "win16/host/sdl/sdl_host_class.h"
#include "win16/host/sdl/signals.h"

namespace sdl_host {

namespace {

// SDL falls back to drivers that show nothing when it finds no display; a
// saver running there could never be seen or stopped by its user. They
// count only when asked for by name.
bool InvisibleDriver(const char* driver) {
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) {
        return false;
    }
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || SDL_strcasestr(asked, driver) == nullptr;
}

}  // namespace

bool SdlHostObject::Connect() {
    if (connectTried_) {
        return connected_;
    }
    connectTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        connectError_ = std::string("cannot open the display: ") + SDL_GetError();
        return false;
    }
    if (InvisibleDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        connectError_ = "cannot open the display: no X11 or Wayland display could be opened";
        return false;
    }
    // Keys are translated to characters here; an input method would only
    // get in the way of a full-screen saver.
    SDL_StopTextInput();
    connected_ = true;
    SdlEventsUp();
    return true;
}

void SdlHostObject::ScreenSize(int* width, int* height) {
    *width = 0;
    *height = 0;
    SDL_DisplayMode mode;
    if (connected_ && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        *width = mode.w;
        *height = mode.h;
    }
}

host::Framebuffer* SdlHostObject::OpenSurface(host::SurfaceKind kind, int width, int height, const char* caption) {
    if (!connected_ || width <= 0 || height <= 0) {
        return nullptr;
    }
    CloseSurface();
    if (kind == host::SurfaceKind::FullScreen) {
        SDL_Rect bounds{0, 0, width, height};
        SDL_GetDisplayBounds(0, &bounds);
        window_ = SDL_CreateWindow(caption ? caption : "", bounds.x, bounds.y, width, height,
                                   SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS |
                                       SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SHOWN);
    } else {
        window_ = SDL_CreateWindow(caption ? caption : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_SHOWN);
    }
    if (!window_) {
        return nullptr;
    }
    framebuffer_.width = width;
    framebuffer_.height = height;
    AttachSurface();
    if (!surface_) {
        CloseSurface();
        return nullptr;
    }
    ApplyGrab();
    return &framebuffer_;
}

void SdlHostObject::AttachSurface() {
    surface_ = SDL_GetWindowSurface(window_);
    bool direct = surface_ && surface_->format->format == SDL_PIXELFORMAT_XRGB8888 &&
                  surface_->w == framebuffer_.width && surface_->h == framebuffer_.height &&
                  surface_->pitch % 4 == 0;
    if (direct) {
        ownPixels_.clear();
        ownPixels_.shrink_to_fit();
        framebuffer_.pixels = static_cast<uint32_t*>(surface_->pixels);
        framebuffer_.pitch = surface_->pitch / 4;
        return;
    }
    if (ownPixels_.empty()) {
        ownPixels_.assign(static_cast<size_t>(framebuffer_.width) * framebuffer_.height, 0);
    }
    framebuffer_.pixels = ownPixels_.data();
    framebuffer_.pitch = framebuffer_.width;
}

void SdlHostObject::CloseSurface() {
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    window_ = nullptr;
    surface_ = nullptr;
    ownPixels_.clear();
    framebuffer_ = host::Framebuffer{};
}

void SdlHostObject::Flush(const host::Rect* rects, size_t count) {
    if (!window_ || !surface_) {
        return;
    }
    int width = std::min(framebuffer_.width, surface_->w);
    int height = std::min(framebuffer_.height, surface_->h);
    flushRects_.clear();
    for (size_t i = 0; i < count; ++i) {
        int left = std::max(rects[i].x, 0);
        int top = std::max(rects[i].y, 0);
        int right = std::min(rects[i].x + rects[i].width, width);
        int bottom = std::min(rects[i].y + rects[i].height, height);
        if (left >= right || top >= bottom) {
            continue;
        }
        SDL_Rect r{left, top, right - left, bottom - top};
        if (!ownPixels_.empty()) {
            const uint32_t* from = ownPixels_.data() + static_cast<size_t>(top) * framebuffer_.pitch + left;
            uint8_t* to = static_cast<uint8_t*>(surface_->pixels) + static_cast<size_t>(top) * surface_->pitch +
                          static_cast<size_t>(left) * surface_->format->BytesPerPixel;
            SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_XRGB8888, from, framebuffer_.pitch * 4,
                              surface_->format->format, to, surface_->pitch);
        }
        flushRects_.push_back(r);
    }
    if (!flushRects_.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, flushRects_.data(), static_cast<int>(flushRects_.size()));
    }
}

}  // namespace sdl_host
