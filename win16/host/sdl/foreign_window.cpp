// Hack mode: a screen-saver framework (XScreenSaver) hands us a window of
// its own to draw into. It keeps input to itself and ends us with SIGTERM,
// so nothing here selects input, grabs or touches the pointer.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstring>

#include "win16/host/sdl/foreign_watch.h"
#include "win16/host/sdl/sdl_host_class.h"
#include "win16/host/sdl/signals.h"
#include "win16/host/sdl/x11_window.h"

namespace sdl_host {

void SdlHostObject::DrawInto(unsigned long windowId) {
    foreign_ = true;
    foreignWindow_ = ForeignWindow{};
    foreignWindow_.id = windowId;
    EndBySignal();
}

bool SdlHostObject::ConnectForeignWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) {
        connectError_ = "cannot draw into a window given by its id: the display is not X11";
        return false;
    }
    if (!QueryForeignWindow(&foreignWindow_, &connectError_)) {
        if (foreignWindow_.takenBack) {
            connectError_.clear();
        }
        return false;
    }
    WatchForeignWindow(foreignWindow_.id);
    return true;
}

bool SdlHostObject::FrameworkWindowGone() {
    if (!foreign_) {
        return false;
    }
    if (!connected_) {
        return foreignWindow_.takenBack;
    }
    // It was there when the display opened: missing now, it has gone,
    // whether or not a request about it has failed yet.
    ForeignWindow now = foreignWindow_;
    std::string ignored;
    return ForeignWindowGone() || !QueryForeignWindow(&now, &ignored);
}

SDL_Window* SdlHostObject::OpenForeignWindow() {
    SDL_Window* window = SDL_CreateWindowFrom(reinterpret_cast<const void*>(foreignWindow_.id));
    if (!window) {
        return nullptr;
    }
    // Only what repainting needs: being uncovered (the framework's unlock
    // dialog closing) and being resized. Our client's mask is ours alone;
    // the framework keeps its own. SDL 2.26 answers a ConfigureNotify of
    // the root window with a request about window 0, an X error: the root's
    // size is followed through RandR instead.
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (X11Of(window, &display, &xwindow)) {
        bool root = xwindow == DefaultRootWindow(display);
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, xwindow, &attributes);
        XSelectInput(display, xwindow, attributes.your_event_mask | ExposureMask | (root ? 0 : StructureNotifyMask));
        if (root && WatchScreenSize(display)) {
            KeepForeignEvents(randrEventBase_ + RRScreenChangeNotify, randrEventBase_ + RRNotify);
        }
    }
    return window;
}

}  // namespace sdl_host
