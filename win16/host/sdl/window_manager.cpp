// Whether a window manager frames our desktop window. On X11 a compliant
// one announces itself on the root window with _NET_SUPPORTING_WM_CHECK,
// naming a window of its own that carries the same property; a stale
// property left by one that died names a window that is gone.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

#include "win16/host/sdl/sdl_host_class.h"

namespace sdl_host {

namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The window the property names, 0 when there is none or it is no window.
::Window CheckWindowOf(Display* display, ::Window window, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        named = *reinterpret_cast<::Window*>(data);
    }
    if (data) {
        XFree(data);
    }
    return named;
}

bool X11WindowManagerRuns() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return false;
    }
    bool runs = false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check != None) {
        XSync(display, False);
        auto* previous = XSetErrorHandler(IgnoreError);
        const ::Window child = CheckWindowOf(display, DefaultRootWindow(display), check);
        runs = child != 0 && CheckWindowOf(display, child, check) == child;
        XSync(display, False);
        XSetErrorHandler(previous);
    }
    XCloseDisplay(display);
    return runs;
}

}  // namespace

bool SdlHostObject::WindowManagerFrames() {
    if (!connected_) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && std::strcmp(driver, "x11") == 0) {
        return X11WindowManagerRuns();
    }
    // A Wayland compositor decorates its windows, or SDL draws the
    // decorations itself.
    return driver && std::strcmp(driver, "wayland") == 0;
}

}  // namespace sdl_host
