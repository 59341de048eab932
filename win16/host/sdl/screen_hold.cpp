// The saver's own windows hold the screen on X11. No window manager manages
// them (they are override-redirect, as a framework's are), so they lie on
// no desktop and are shown on every one, and a desktop switch or another
// window's activation leaves them where they are. Whatever another client
// does to them is undone as soon as the X server reports it: a window
// unmapped is mapped again and the grabs are taken back; another window
// mapped or raised, or one of ours lowered, and ours are raised again.
#include <X11/Xlib.h>

#include "win16/host/sdl/sdl_host_class.h"
#include "win16/host/sdl/x11_window.h"

namespace sdl_host {

namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }

// The keyboard's focus, for the keys that come before the grab holds.
// Another client may unmap the window again at any moment, and focus on an
// unmapped window is an error that would end the program: that error is
// the other client's doing, and the next map asks again.
void TakeFocus(Display* display, ::Window xwindow) {
    XSync(display, False);
    XErrorHandler previous = XSetErrorHandler(IgnoreError);
    XSetInputFocus(display, xwindow, RevertToParent, CurrentTime);
    XSync(display, False);
    XSetErrorHandler(previous);
}

// The root's child that was mapped or restacked, 0 for any other event: it
// may lie over ours now.
::Window RestackedChild(const XEvent& event, Display* display) {
    ::Window root = DefaultRootWindow(display);
    if (event.type == MapNotify && event.xmap.event == root) {
        return event.xmap.window;
    }
    if (event.type == ConfigureNotify && event.xconfigure.event == root) {
        return event.xconfigure.window;
    }
    return 0;
}

}  // namespace

bool SdlHostObject::Held(unsigned long xwindow) {
    Display* display = nullptr;
    ::Window held = 0;
    if (X11Of(window_, &display, &held) && held == xwindow) {
        return true;
    }
    for (const BlankWindow& blank : blanks_) {
        if (X11Of(blank.window, &display, &held) && held == xwindow) {
            return true;
        }
    }
    return false;
}

void SdlHostObject::HoldWindow(SDL_Window* window) {
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (foreign_ || !X11Of(window, &display, &xwindow)) {
        return;
    }
    // SDL selects every window's own structure events (unmapped, mapped,
    // restacked) for itself; it passes them on as system events.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    if (window != window_) {
        return;
    }
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, xwindow, &attributes)) {
        return;
    }
    // Another window mapped or restacked anywhere may lie over ours; the
    // X server's reports of a window covered say nothing under a
    // compositing manager, which keeps every window whole.
    XWindowAttributes root{};
    if (XGetWindowAttributes(display, attributes.root, &root)) {
        XSelectInput(display, attributes.root, root.your_event_mask | SubstructureNotifyMask);
    }
    if (attributes.map_state == IsViewable) {
        TakeFocus(display, xwindow);
    }
}

// The saver's window on top, the black windows right under it: when they
// overlap (monitors that overlap in part) the clock stays in sight and the
// order is settled, so raising them again starts no race among themselves.
void SdlHostObject::RaiseHeldWindows() {
    Display* display = nullptr;
    ::Window main = 0;
    if (!X11Of(window_, &display, &main)) {
        return;
    }
    XRaiseWindow(display, main);
    for (const BlankWindow& blank : blanks_) {
        Display* blankDisplay = nullptr;
        ::Window xwindow = 0;
        if (X11Of(blank.window, &blankDisplay, &xwindow)) {
            XWindowChanges changes{};
            changes.sibling = main;
            changes.stack_mode = Below;
            XConfigureWindow(display, xwindow, CWSibling | CWStackMode, &changes);
        }
    }
    XFlush(display);
}

// Only while the saver runs (it asks for the grabs then): before and after
// the windows are the program's to show and take away.
bool SdlHostObject::HoldScreen(const XEvent& event, host::Event* to) {
    if (foreign_ || !fullScreen_ || !grabWanted_) {
        return false;
    }
    Display* display = nullptr;
    ::Window main = 0;
    if (!X11Of(window_, &display, &main)) {
        return false;
    }
    ::Window other = RestackedChild(event, display);
    if (other != 0 && !Held(other)) {
        RaiseHeldWindows();
        return false;
    }
    ::Window xwindow = event.xany.window;
    if (!Held(xwindow)) {
        return false;
    }
    switch (event.type) {
    case UnmapNotify:
        if (event.xunmap.window == xwindow) {
            XMapRaised(display, xwindow);
            XFlush(display);
        }
        return false;
    case MapNotify:
        RaiseHeldWindows();
        if (xwindow != main) {
            return false;
        }
        TakeFocus(display, main);
        // Held by another program now: the program asks again on every
        // tick, as after any loss of focus.
        if (!ApplyGrab()) {
            to->type = host::EventType::FocusLost;
            return true;
        }
        return false;
    case ConfigureNotify: {
        // Restacked, perhaps lowered: only windows of ours may lie above it
        // among the root's children (listed from the bottom up).
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        bool onTop = true;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            bool above = false;
            for (unsigned i = 0; i < count; ++i) {
                onTop = onTop && (!above || Held(children[i]));
                above = above || children[i] == xwindow;
            }
        }
        if (children) {
            XFree(children);
        }
        if (!onTop) {
            RaiseHeldWindows();
        }
        return false;
    }
    default:
        return false;
    }
}

}  // namespace sdl_host
