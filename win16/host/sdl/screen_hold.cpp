// The saver's own windows hold the screen on X11. No window manager manages
// them (they are override-redirect, as a framework's are), so they lie on
// no desktop and are shown on every one, and a desktop switch or another
// window's activation leaves them where they are. Whatever another client
// does to them is undone as soon as the X server reports it: a window
// unmapped is mapped again and the grabs are taken back, a window covered
// or lowered is raised again.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "win16/host/sdl/sdl_host_class.h"

namespace sdl_host {

namespace {

int IgnoreError(Display*, XErrorEvent*) { return 0; }

bool X11Of(SDL_Window* window, Display** display, ::Window* xwindow) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    *display = info.info.x11.display;
    *xwindow = info.info.x11.window;
    return true;
}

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

}  // namespace

void SdlHostObject::HoldWindow(SDL_Window* window) {
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (foreign_ || !X11Of(window, &display, &xwindow)) {
        return;
    }
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, xwindow, &attributes)) {
        return;
    }
    XSelectInput(display, xwindow, attributes.your_event_mask | VisibilityChangeMask | StructureNotifyMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    if (window == window_ && attributes.map_state == IsViewable) {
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
    ::Window xwindow = event.xany.window;
    bool ours = xwindow == main;
    for (const BlankWindow& blank : blanks_) {
        Display* blankDisplay = nullptr;
        ::Window blankWindow = 0;
        ours = ours || (X11Of(blank.window, &blankDisplay, &blankWindow) && blankWindow == xwindow);
    }
    if (!ours) {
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
    case VisibilityNotify:
        if (event.xvisibility.state != VisibilityUnobscured) {
            RaiseHeldWindows();
        }
        return false;
    default:
        return false;
    }
}

}  // namespace sdl_host
