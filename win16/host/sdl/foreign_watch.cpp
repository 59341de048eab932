// A framework ends its hack by destroying (or unmapping) the window and
// sending SIGTERM at nearly the same moment. Whatever we still ask of the
// window in between fails with BadWindow or BadDrawable; that is the end
// the framework asked for, not a fault to report.
#include "win16/host/sdl/foreign_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>

#include "win16/host/sdl/signals.h"

namespace sdl_host {

namespace {

std::atomic<unsigned long> watched{0};
std::atomic<int> keptFirst{0};
std::atomic<int> keptLast{-1};
std::atomic<bool> gone{false};
std::atomic<bool> goneTaken{false};
XErrorHandler previousHandler = nullptr;
// A BadWindow or BadDrawable naming another window: SDL, asking about the
// window just as it goes, passes on what the failed request left behind.
// Whether that is the end or a fault is known only by asking after the
// window itself, which an error handler may not do.
bool strayPending = false;
XErrorEvent stray{};

bool WindowGoneError(const XErrorEvent& error) {
    return error.error_code == BadWindow || error.error_code == BadDrawable;
}

int NoteError(Display* display, XErrorEvent* error) {
    if (gone.load()) {
        return 0;
    }
    if (WindowGoneError(*error) && error->resourceid == watched.load()) {
        gone.store(true);
        return 0;
    }
    if (WindowGoneError(*error)) {
        if (!strayPending) {
            strayPending = true;
            stray = *error;
        }
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

// The framework's X server went away, and with it the window: nobody is
// left to show anything to or to report to.
int ConnectionLost(Display*) {
    RaiseTakenSignal();
    _exit(0);
}

// Runs for every event SDL queues, on whichever thread queues it. X's own
// events are looked at here and dropped, so that the watch costs no more
// reading of the connection than SDL does anyway; the one that says the
// window is gone is kept to wake a waiting host.
int FilterEvent(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT) {
        return 1;
    }
    const SDL_SysWMmsg* message = event->syswm.msg;
    if (!message || message->subsystem != SDL_SYSWM_X11) {
        return 0;
    }
    const XEvent& x = message->msg.x11.event;
    bool destroyed = x.type == DestroyNotify && x.xdestroywindow.window == watched.load();
    bool unmapped = x.type == UnmapNotify && x.xunmap.window == watched.load();
    if (destroyed || unmapped) {
        gone.store(true);
        return 1;
    }
    return x.type >= keptFirst.load() && x.type <= keptLast.load() ? 1 : 0;
}

}  // namespace

void WatchForeignWindow(unsigned long id) {
    watched.store(id);
    previousHandler = XSetErrorHandler(NoteError);
    XSetIOErrorHandler(ConnectionLost);
    SDL_SetEventFilter(FilterEvent, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void KeepForeignEvents(int firstType, int lastType) {
    keptFirst.store(firstType);
    keptLast.store(lastType);
}

bool ForeignWindowGone() { return gone.load(); }

bool TakeForeignWindowGone() {
    if (strayPending && !gone.load()) {
        strayPending = false;
        XWindowAttributes attributes{};
        XGetWindowAttributes(stray.display, watched.load(), &attributes);
        XSync(stray.display, False);
        // The window is still there: the error was a fault after all, and
        // goes where it would have gone.
        if (!gone.load() && previousHandler) {
            previousHandler(stray.display, &stray);
        }
    }
    return gone.load() && !goneTaken.exchange(true);
}

}  // namespace sdl_host
