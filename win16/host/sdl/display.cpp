#include <X11/Xlib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "win16/host/sdl/blank_outputs.h"
#include "win16/host/sdl/foreign_watch.h"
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

bool Named(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

bool SdlHasVideoDriver(const std::string& name) {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        if (SDL_strcasecmp(SDL_GetVideoDriver(i), name.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

// When SDL_VIDEODRIVER names only drivers this SDL lacks (a list is tried
// name by name), SDL tried no display at all: the reason names them and
// the drivers there are; empty otherwise.
std::string UnknownDriverReason() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!asked || !*asked) {
        return "";
    }
    std::string names = asked;
    for (size_t from = 0; from <= names.size();) {
        size_t comma = std::min(names.find(',', from), names.size());
        if (SdlHasVideoDriver(names.substr(from, comma - from))) {
            return "";
        }
        from = comma + 1;
    }
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        drivers += (i > 0 ? ", " : "") + std::string(SDL_GetVideoDriver(i));
    }
    return "cannot open the display: SDL_VIDEODRIVER=" + names + " names no video driver SDL has here (it has " +
           drivers + ")";
}

// Why no display opened, put so that the user knows what to try. Each
// display named was tried, so each is named.
std::string NoDisplayReason(const char* error) {
    if (std::string unknown = UnknownDriverReason(); !unknown.empty()) {
        return unknown;
    }
    if (!Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) {
        return "cannot open the display: DISPLAY is not set; run tindo from a terminal of the desktop, or name "
               "its display (for example DISPLAY=:0)";
    }
    std::string named;
    if (Named("DISPLAY")) {
        named = SDL_getenv("DISPLAY");
    }
    if (Named("WAYLAND_DISPLAY")) {
        named += (named.empty() ? "" : " nor ") + std::string("the Wayland display ") + SDL_getenv("WAYLAND_DISPLAY");
    }
    bool both = Named("DISPLAY") && Named("WAYLAND_DISPLAY");
    std::string why = error && *error ? std::string(" (") + error + ")" : "";
    return "cannot open the display: " + std::string(both ? "neither " : "") + named +
           (both ? " answers" : " does not answer") + why +
           "; check that its X server or Wayland compositor runs and lets this user in";
}

// A display lost after a termination signal came is the end the signal
// asked for, not a failure to report.
XIOErrorHandler previousLostHandler = nullptr;
int DisplayLost(Display* display) {
    EndAsSignalled();
    return previousLostHandler ? previousLostHandler(display) : 0;
}

// Rows of WIDTH pixels from one picture into another, each with its own
// pitch in pixels.
void CopyRows(const uint32_t* from, size_t fromPitch, uint32_t* to, size_t toPitch, int width, int height) {
    for (int y = 0; y < height; ++y) {
        std::copy_n(from + static_cast<size_t>(y) * fromPitch, width, to + static_cast<size_t>(y) * toPitch);
    }
}

// Only X11 gives SDL a window framebuffer of its own (shared memory, updated
// by rectangle); there SDL would otherwise open an OpenGL context only to
// ask whether a texture were faster. Elsewhere (Wayland) the only window
// surface SDL has is a texture drawn by one of its renderers.
void ChooseSurfaceAcceleration(const char* driver) {
    bool ownFramebuffer = driver && std::strcmp(driver, "x11") == 0;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, ownFramebuffer ? "0" : "1");
}

// Why the window or its surface could not be had, for the user.
std::string NoSurfaceReason(const char* what) {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string reason = std::string("cannot show the saver: ") + what + " (" +
                         (*SDL_GetError() ? SDL_GetError() : "SDL gives no reason") + ")";
    if (driver && std::strcmp(driver, "x11") != 0) {
        reason += std::string("; on ") + driver +
                  " SDL draws through OpenGL or OpenGL ES, so an OpenGL driver (Mesa's, for example) must be "
                  "installed";
    }
    return reason;
}

// The configuration dialog's window: as large as the dialog, and no other
// size. Told before anything is drawn into it, so that a tiling compositor
// (sway) floats it at that size instead of tiling it over the whole output;
// SDL tells a Wayland compositor only once the window is shown.
SDL_Window* OpenDialogWindow(const char* caption, int width, int height) {
    SDL_Window* window =
        SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
    if (window) {
        SDL_SetWindowMinimumSize(window, width, height);
        SDL_SetWindowMaximumSize(window, width, height);
    }
    return window;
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
        connectError_ = NoDisplayReason(SDL_GetError());
        return false;
    }
    if (InvisibleDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        connectError_ = NoDisplayReason(nullptr);
        return false;
    }
    ChooseSurfaceAcceleration(SDL_GetCurrentVideoDriver());
    if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "x11") == 0) {
        previousLostHandler = XSetIOErrorHandler(DisplayLost);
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
    scale_.Ask(asked);
}

void SdlHostObject::PhysicalScreenSize(int* width, int* height) {
    *width = 0;
    *height = 0;
    SDL_DisplayMode mode;
    if (window_ && fullScreen_) {
        *width = displayWidth_;
        *height = displayHeight_;
    } else if (foreign_) {
        *width = foreignWindow_.width;
        *height = foreignWindow_.height;
    } else if (connected_ && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        *width = mode.w;
        *height = mode.h;
    }
}

const PixelScale& SdlHostObject::Scale() {
    return scale_.Get([this](int* width, int* height) { PhysicalScreenSize(width, height); });
}

int SdlHostObject::Up() { return Scale().Up(); }

bool SdlHostObject::Reducing() { return (fullScreen_ || !window_) && Scale().Reduced(); }

scaling::DisplayMapping SdlHostObject::Mapping() { return {Scale(), Reducing(), displayWidth_, displayHeight_}; }

void SdlHostObject::ScreenSize(int* width, int* height) {
    PhysicalScreenSize(width, height);
    Mapping().ScreenSize(width, height);
}

Reduction SdlHostObject::CurrentReduction() {
    return Reduction{Scale().reducedWidth, Scale().reducedHeight, displayWidth_, displayHeight_};
}

host::Framebuffer* SdlHostObject::OpenSurface(host::SurfaceKind kind, int width, int height, const char* caption) {
    if (!connected_ || width <= 0 || height <= 0) {
        return nullptr;
    }
    CloseSurface();
    SDL_ClearError();
    int up = Up();
    mainX_ = 0;
    mainY_ = 0;
    if (foreign_) {
        window_ = OpenForeignWindow();
        displayWidth_ = foreignWindow_.width;
        displayHeight_ = foreignWindow_.height;
    } else if (kind == host::SurfaceKind::FullScreen) {
        SDL_Rect bounds{0, 0, width * up, height * up};
        SDL_GetDisplayBounds(0, &bounds);
        mainX_ = bounds.x;
        mainY_ = bounds.y;
        // The other monitors go black first, so that the saver's own window
        // opens last and has the focus.
        LayBlankWindows(bounds);
        window_ = OpenSaverWindow(caption ? caption : "", bounds);
        HoldWindow(window_);
        displayWidth_ = bounds.w;
        displayHeight_ = bounds.h;
    } else {
        window_ = OpenDialogWindow(caption ? caption : "", width * up, height * up);
        displayWidth_ = width * up;
        displayHeight_ = height * up;
    }
    if (!window_) {
        surfaceError_ = FrameworkWindowGone() ? "" : NoSurfaceReason("no window could be opened");
        CloseSurface();
        return nullptr;
    }
    fullScreen_ = foreign_ || kind == host::SurfaceKind::FullScreen;
    if (fullScreen_ && !foreign_) {
        WatchScreenChanges();
    }
    framebuffer_.width = width;
    framebuffer_.height = height;
    SDL_ClearError();
    AttachSurface();
    if (!surface_) {
        surfaceError_ = FrameworkWindowGone() ? "" : NoSurfaceReason("SDL gives no surface to draw into");
        CloseSurface();
        return nullptr;
    }
    surfaceError_.clear();
    ApplyGrab();
    return &framebuffer_;
}

void SdlHostObject::AttachSurface(bool keepOwnPixels) {
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) {
        return;
    }
    // The screen starts black, the window we draw into too (in hack mode
    // it is not ours, and shows whatever its owner left there), and so does
    // what a scaled framebuffer leaves uncovered at the right and bottom.
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window_);
    bool direct = !Reducing() && Up() == 1 && surface_->format->format == SDL_PIXELFORMAT_XRGB8888 &&
                  surface_->w == framebuffer_.width && surface_->h == framebuffer_.height &&
                  surface_->pitch % 4 == 0;
    if (direct) {
        if (keepOwnPixels && ownPixels_.size() == static_cast<size_t>(framebuffer_.width) * framebuffer_.height) {
            CopyRows(ownPixels_.data(), framebuffer_.width, static_cast<uint32_t*>(surface_->pixels),
                     surface_->pitch / 4, framebuffer_.width, framebuffer_.height);
        }
        ownPixels_.clear();
        ownPixels_.shrink_to_fit();
        framebuffer_.pixels = static_cast<uint32_t*>(surface_->pixels);
        framebuffer_.pitch = surface_->pitch / 4;
        return;
    }
    // A framebuffer of a new size starts black, as the surface does.
    if (ownPixels_.size() != static_cast<size_t>(framebuffer_.width) * framebuffer_.height) {
        ownPixels_.assign(static_cast<size_t>(framebuffer_.width) * framebuffer_.height, 0);
    }
    framebuffer_.pixels = ownPixels_.data();
    framebuffer_.pitch = framebuffer_.width;
}

bool SdlHostObject::SurfaceResized(host::Event* to) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width <= 0 || height <= 0) {
        return false;
    }
    if (foreign_) {
        foreignWindow_.width = width;
        foreignWindow_.height = height;
    }
    displayWidth_ = width;
    displayHeight_ = height;
    scale_.Forget();
    int framebufferWidth = 0;
    int framebufferHeight = 0;
    ScreenSize(&framebufferWidth, &framebufferHeight);
    bool same = framebufferWidth == framebuffer_.width && framebufferHeight == framebuffer_.height;
    // Only the scale changes: the picture stays, though its pixels may move
    // between the window's surface and our own. Pixels of our own stay where
    // they are; only those of the window's surface, which goes, are copied.
    bool own = framebuffer_.pixels && framebuffer_.pixels == ownPixels_.data();
    std::vector<uint32_t> kept;
    if (same && framebuffer_.pixels && !own) {
        kept.resize(static_cast<size_t>(framebuffer_.width) * framebuffer_.height);
        CopyRows(framebuffer_.pixels, framebuffer_.pitch, kept.data(), framebuffer_.width, framebuffer_.width,
                 framebuffer_.height);
    }
    framebuffer_.width = framebufferWidth;
    framebuffer_.height = framebufferHeight;
    AttachSurface(same && own);
    if (!surface_) {
        return false;
    }
    if (same) {
        if (!kept.empty()) {
            CopyRows(kept.data(), framebuffer_.width, framebuffer_.pixels, framebuffer_.pitch, framebuffer_.width,
                     framebuffer_.height);
        }
        host::Rect all{0, 0, framebuffer_.width, framebuffer_.height};
        Flush(&all, 1);
    }
    to->type = host::EventType::Resized;
    to->width = framebufferWidth;
    to->height = framebufferHeight;
    return true;
}

void SdlHostObject::CloseSurface() {
    staging_.Release();
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    CloseBlankWindows();
    window_ = nullptr;
    surface_ = nullptr;
    fullScreen_ = false;
    ownPixels_.clear();
    framebuffer_ = host::Framebuffer{};
}

namespace {

// Display rectangle d of the surface, drawn by draw(first pixel, pitch in
// pixels) in 0x00RRGGBB: straight into a surface of that format, through
// scratch and a conversion into any other.
template <typename Draw>
void DrawOnSurface(SDL_Surface* surface, std::vector<uint32_t>& scratch, const SDL_Rect& d, const Draw& draw) {
    uint8_t* to = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(d.y) * surface->pitch +
                  static_cast<size_t>(d.x) * surface->format->BytesPerPixel;
    if (surface->format->format == SDL_PIXELFORMAT_XRGB8888 && surface->pitch % 4 == 0) {
        draw(reinterpret_cast<uint32_t*>(to), surface->pitch / 4);
        return;
    }
    scratch.resize(static_cast<size_t>(d.w) * d.h);
    draw(scratch.data(), d.w);
    SDL_ConvertPixels(d.w, d.h, SDL_PIXELFORMAT_XRGB8888, scratch.data(), d.w * 4, surface->format->format, to,
                      surface->pitch);
}

}  // namespace

// One clipped rectangle of our own pixels onto the window surface, each
// pixel as a scale x scale block; the display rectangle it covered.
SDL_Rect SdlHostObject::FlushScaled(const SDL_Rect& r) {
    int scale = Up();
    const uint32_t* from = ownPixels_.data() + static_cast<size_t>(r.y) * framebuffer_.pitch + r.x;
    SDL_Rect d{r.x * scale, r.y * scale, r.w * scale, r.h * scale};
    host::Rect whole{0, 0, r.w, r.h};
    // Scaled, the window surface only passes the pixels on: rows of our own
    // that lie one after another cost less to write and for the server to
    // read. They are on their way already, so SDL has nothing to update.
    if (uint32_t* rows = scale > 1 ? staging_.Rows(window_, d.w, d.h) : nullptr) {
        scaling::ScaleUp(from, framebuffer_.pitch, whole, scale, rows, d.w);
        staging_.Put(d.x, d.y, d.w, d.h);
        return SDL_Rect{0, 0, 0, 0};
    }
    DrawOnSurface(surface_, scaled_, d, [&](uint32_t* to, int pitch) {
        scaling::ScaleUp(from, framebuffer_.pitch, whole, scale, to, pitch);
    });
    return d;
}

// One clipped rectangle of our own pixels onto a smaller window, filtered;
// the display rectangle it covered, empty when none of it is inside.
SDL_Rect SdlHostObject::FlushReduced(const SDL_Rect& r) {
    Reduction reduction = CurrentReduction();
    host::Rect shown = scaling::ReducedRect(reduction, host::Rect{r.x, r.y, r.w, r.h});
    int right = std::min(shown.x + shown.width, std::min(surface_->w, reduction.toWidth));
    int bottom = std::min(shown.y + shown.height, std::min(surface_->h, reduction.toHeight));
    SDL_Rect d{shown.x, shown.y, right - shown.x, bottom - shown.y};
    if (d.w <= 0 || d.h <= 0) {
        return SDL_Rect{0, 0, 0, 0};
    }
    host::Rect area{d.x, d.y, d.w, d.h};
    DrawOnSurface(surface_, scaled_, d, [&](uint32_t* to, int pitch) {
        scaling::ReduceBox(ownPixels_.data(), framebuffer_.pitch, reduction, area, to, pitch);
    });
    return d;
}

void SdlHostObject::Flush(const host::Rect* rects, size_t count) {
    if (!window_ || !surface_ || (foreign_ && ForeignWindowGone())) {
        return;
    }
    bool reducing = Reducing();
    int scale = Up();
    int width = reducing ? framebuffer_.width : std::min(framebuffer_.width, surface_->w / scale);
    int height = reducing ? framebuffer_.height : std::min(framebuffer_.height, surface_->h / scale);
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
        SDL_Rect d = reducing ? FlushReduced(r) : FlushScaled(r);
        if (d.w > 0 && d.h > 0) {
            flushRects_.push_back(d);
        }
    }
    staging_.Finish();
    if (!flushRects_.empty()) {
        SDL_UpdateWindowSurfaceRects(window_, flushRects_.data(), static_cast<int>(flushRects_.size()));
    }
}

}  // namespace sdl_host
