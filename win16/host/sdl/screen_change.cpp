// The screen changing under the saver's own full-screen window: RandR
// reports a new size of the screen or a monitor added, removed or moved.
// SDL keeps its own list of displays, which a new mode of the same output
// leaves stale, so the X server itself is asked again. No window manager
// manages the saver's window, so it is moved here; its new size then comes
// back as an ordinary size change, and that alone resizes the surface.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <string>

#include "win16/host/sdl/sdl_host_class.h"
#include "win16/host/sdl/x11_window.h"

namespace sdl_host {

namespace {

// The monitor the saver now belongs on: the primary one, else the one at
// the place it had, else the first.
bool ChoosePrimary(const std::vector<Monitor>& monitors, int oldX, int oldY, SDL_Rect* bounds) {
    const Monitor* chosen = nullptr;
    for (const Monitor& m : monitors) {
        if (m.primary) {
            chosen = &m;
            break;
        }
    }
    for (const Monitor& m : monitors) {
        if (!chosen && m.x == oldX && m.y == oldY) {
            chosen = &m;
        }
    }
    if (!chosen && !monitors.empty()) {
        chosen = &monitors.front();
    }
    if (!chosen) {
        return false;
    }
    *bounds = SDL_Rect{chosen->x, chosen->y, chosen->width, chosen->height};
    return true;
}

}  // namespace

bool SdlHostObject::WatchScreenSize(_XDisplay* display) {
    int errorBase = 0;
    if (!XRRQueryExtension(display, &randrEventBase_, &errorBase)) {
        randrEventBase_ = -1;
        return false;
    }
    // SDL follows outputs for its display list; the screen's size and the
    // CRTCs' modes are ours to follow.
    XRRSelectInput(display, DefaultRootWindow(display),
                   RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
}

void SdlHostObject::WatchScreenChanges() {
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (X11Of(window_, &display, &xwindow)) {
        WatchScreenSize(display);
    }
}

bool SdlHostObject::TakeSystemEvent(const SDL_SysWMmsg* message, host::Event* to) {
    if (!message || message->subsystem != SDL_SYSWM_X11 || !window_) {
        return false;
    }
    XEvent event = message->msg.x11.event;
    if (HoldScreen(event, to)) {
        return true;
    }
    if (randrEventBase_ < 0) {
        return false;
    }
    if (event.type == randrEventBase_ + RRScreenChangeNotify) {
        XRRUpdateConfiguration(&event);
    } else if (event.type != randrEventBase_ + RRNotify) {
        return false;
    }
    if (foreign_) {
        return FollowRootSize(to);
    }
    FollowScreenChange();
    return false;
}

bool SdlHostObject::FollowRootSize(host::Event* to) {
    ForeignWindow now = foreignWindow_;
    std::string error;
    if (!QueryForeignWindow(&now, &error) ||
        (now.width == foreignWindow_.width && now.height == foreignWindow_.height)) {
        return false;
    }
    // SDL learns a window's size only from ConfigureNotify, which the root
    // must not send it: the root is taken up anew, at its new size.
    SDL_DestroyWindow(window_);
    surface_ = nullptr;
    framebuffer_.pixels = nullptr;
    window_ = SDL_CreateWindowFrom(reinterpret_cast<const void*>(foreignWindow_.id));
    return window_ && SurfaceResized(to);
}

void SdlHostObject::FollowScreenChange() {
    SDL_Rect bounds;
    if (!ChoosePrimary(QueryMonitors(), mainX_, mainY_, &bounds)) {
        return;
    }
    mainX_ = bounds.x;
    mainY_ = bounds.y;
    LayBlankWindows(bounds);
    // No window manager manages the saver's window: it moves itself.
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (X11Of(window_, &display, &xwindow)) {
        XMoveResizeWindow(display, xwindow, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
                          static_cast<unsigned>(bounds.h));
        XRaiseWindow(display, xwindow);
        XFlush(display);
    }
}

}  // namespace sdl_host
