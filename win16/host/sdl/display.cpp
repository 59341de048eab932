#include <algorithm>
#include <cstring>
#include <string>

#include "win16/host/sdl/foreign_watch.h"
#include "win16/host/sdl/scale.h"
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

// Why no display opened, put so that the user knows what to try.
std::string NoDisplayReason() {
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        return "cannot open the display: DISPLAY is not set; run tindo from a terminal of the desktop, or name "
               "its display (for example DISPLAY=:0)";
    }
    std::string named = x11 && *x11 ? x11 : wayland;
    return "cannot open the display: " + named + " does not answer (" + SDL_GetError() +
           "); check that its X server or Wayland compositor runs and lets this user in";
}

}  // namespace

bool SdlHostObject::Connect() {
    if (connectTried_) {
        return connected_;
    }
    connectTried_ = true;
    // Without a Wayland display named, trying Wayland only makes its client
    // library complain on standard error; X11 alone says all there is.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        connectError_ = NoDisplayReason();
        return false;
    }
    if (InvisibleDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        connectError_ = "cannot open the display: no X11 or Wayland display could be opened";
        return false;
    }
    if (foreign_ && !ConnectForeignWindow()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // Keys are translated to characters here; an input method would only
    // get in the way of a full-screen saver.
    SDL_StopTextInput();
    connected_ = true;
    SdlEventsUp();
    return true;
}

void SdlHostObject::SetPixelScale(int asked) {
    scaleAsked_ = asked;
    scale_ = 0;
}

void SdlHostObject::PhysicalScreenSize(int* width, int* height) {
    *width = 0;
    *height = 0;
    SDL_DisplayMode mode;
    if (foreign_) {
        *width = foreignWindow_.width;
        *height = foreignWindow_.height;
    } else if (connected_ && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        *width = mode.w;
        *height = mode.h;
    }
}

int SdlHostObject::Scale() {
    if (scale_ == 0) {
        int width = 0;
        int height = 0;
        PhysicalScreenSize(&width, &height);
        scale_ = ChooseScale(width, height, scaleAsked_);
    }
    return scale_;
}

void SdlHostObject::ScreenSize(int* width, int* height) {
    PhysicalScreenSize(width, height);
    *width /= Scale();
    *height /= Scale();
}

host::Framebuffer* SdlHostObject::OpenSurface(host::SurfaceKind kind, int width, int height, const char* caption) {
    if (!connected_ || width <= 0 || height <= 0) {
        return nullptr;
    }
    CloseSurface();
    int scale = Scale();
    mainX_ = 0;
    mainY_ = 0;
    if (foreign_) {
        window_ = OpenForeignWindow();
    } else if (kind == host::SurfaceKind::FullScreen) {
        SDL_Rect bounds{0, 0, width * scale, height * scale};
        SDL_GetDisplayBounds(0, &bounds);
        mainX_ = bounds.x;
        mainY_ = bounds.y;
        // The other monitors go black first, so that the saver's own window
        // opens last and has the focus.
        OpenBlankWindows();
        window_ = SDL_CreateWindow(caption ? caption : "", bounds.x, bounds.y, bounds.w, bounds.h,
                                   SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS |
                                       SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SHOWN);
    } else {
        window_ = SDL_CreateWindow(caption ? caption : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width * scale, height * scale, SDL_WINDOW_SHOWN);
    }
    if (!window_) {
        CloseSurface();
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
    if (!surface_) {
        return;
    }
    // The screen starts black, the window we draw into too (in hack mode
    // it is not ours, and shows whatever its owner left there), and so does
    // what a scaled framebuffer leaves uncovered at the right and bottom.
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window_);
    bool direct = scale_ == 1 && surface_->format->format == SDL_PIXELFORMAT_XRGB8888 &&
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
    CloseBlankWindows();
    window_ = nullptr;
    surface_ = nullptr;
    ownPixels_.clear();
    framebuffer_ = host::Framebuffer{};
}

// One clipped rectangle of our own pixels onto the window surface, each
// pixel as a scale x scale block.
void SdlHostObject::FlushScaled(const SDL_Rect& r) {
    int scale = scale_;
    const uint32_t* from = ownPixels_.data() + static_cast<size_t>(r.y) * framebuffer_.pitch + r.x;
    uint8_t* to = static_cast<uint8_t*>(surface_->pixels) + static_cast<size_t>(r.y) * scale * surface_->pitch +
                  static_cast<size_t>(r.x) * scale * surface_->format->BytesPerPixel;
    host::Rect whole{0, 0, r.w, r.h};
    if (surface_->format->format == SDL_PIXELFORMAT_XRGB8888 && surface_->pitch % 4 == 0) {
        ScaleUp(from, framebuffer_.pitch, whole, scale, reinterpret_cast<uint32_t*>(to), surface_->pitch / 4);
        return;
    }
    int width = r.w * scale;
    scaled_.resize(static_cast<size_t>(width) * r.h * scale);
    ScaleUp(from, framebuffer_.pitch, whole, scale, scaled_.data(), width);
    SDL_ConvertPixels(width, r.h * scale, SDL_PIXELFORMAT_XRGB8888, scaled_.data(), width * 4,
                      surface_->format->format, to, surface_->pitch);
}

void SdlHostObject::Flush(const host::Rect* rects, size_t count) {
    if (!window_ || !surface_ || (foreign_ && ForeignWindowGone())) {
        return;
    }
    int scale = scale_;
    int width = std::min(framebuffer_.width, surface_->w / scale);
    int height = std::min(framebuffer_.height, surface_->h / scale);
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
        if (ownPixels_.empty()) {
            flushRects_.push_back(r);
            continue;
        }
        FlushScaled(r);
        flushRects_.push_back(SDL_Rect{r.x * scale, r.y * scale, r.w * scale, r.h * scale});
    }
    if (!flushRects_.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, flushRects_.data(), static_cast<int>(flushRects_.size()));
    }
}

}  // namespace sdl_host
