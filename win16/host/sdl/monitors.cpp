/*
 * Each query opens an X connection of its own and closes it before returning, so neither needs
 * SDL's video to be up. The monitor query takes the longer of RandR's and Xinerama's lists. The
 * window query probes the id under a temporary error handler that counts failures in a shared
 * counter, then uses the X-Resource client list to tell a window taken back from an id that
 * belongs to no other client.
 */
#include "win16/host/sdl/monitors.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xinerama.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/XRes.h>

#include <cstdio>

namespace sdl_host {

namespace {

std::vector<Monitor> RandrMonitors(Display* display) {
    std::vector<Monitor> monitors;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // The monitor list came with RandR 1.5; a 1.4 server gives an empty list here, which leaves
    // the answer to Xinerama.
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor) ||
        (major == 1 && minor < 5)) {
        return monitors;
    }
    int count = 0;
    XRRMonitorInfo* info = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    for (int i = 0; info && i < count; ++i) {
        monitors.push_back(Monitor{info[i].x, info[i].y, info[i].width, info[i].height, info[i].primary != 0});
    }
    if (info) {
        XRRFreeMonitors(info);
    }
    return monitors;
}

std::vector<Monitor> XineramaHeads(Display* display) {
    std::vector<Monitor> heads;
    int eventBase = 0;
    int errorBase = 0;
    if (!XineramaQueryExtension(display, &eventBase, &errorBase) || !XineramaIsActive(display)) {
        return heads;
    }
    int count = 0;
    XineramaScreenInfo* info = XineramaQueryScreens(display, &count);
    for (int i = 0; info && i < count; ++i) {
        // Xinerama marks no primary head, so the first one stands in for it.
        heads.push_back(Monitor{info[i].x_org, info[i].y_org, info[i].width, info[i].height, i == 0});
    }
    if (info) {
        XFree(info);
    }
    return heads;
}

// A bad window id is an X protocol error; Xlib's own handler would end the
// process with its message instead of ours.
int missingWindowErrors = 0;
int CountError(Display*, XErrorEvent*) {
    ++missingWindowErrors;
    return 0;
}

// A window id is its client's resource base with bits of the client's
// mask; ours (this connection) does not count. Without the X-Resource
// extension nobody can be told to own it.
bool OwnedByAnotherClient(Display* display, unsigned long id) {
    int eventBase = 0;
    int errorBase = 0;
    if (!XResQueryExtension(display, &eventBase, &errorBase)) {
        return false;
    }
    int count = 0;
    XResClient* clients = nullptr;
    XResQueryClients(display, &count, &clients);
    XID ours = XAllocID(display);
    bool owned = false;
    for (int i = 0; clients && i < count; ++i) {
        XID base = clients[i].resource_base;
        XID mask = clients[i].resource_mask;
        // With base 0x400000 and mask 0x1fffff, id 0x400007 masks to 0x400000 and matches; our own
        // 0x600001 masks to 0x600000, so the client is another one.
        owned = owned || ((id & ~mask) == base && (ours & ~mask) != base);
    }
    if (clients) {
        XFree(clients);
    }
    return owned;
}

}  // namespace

std::vector<Monitor> QueryMonitors() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return {};
    }
    std::vector<Monitor> monitors = RandrMonitors(display);
    // RandR speaks for one X screen; Xinerama spanning several X screens
    // knows heads that RandR never reports.
    std::vector<Monitor> heads = XineramaHeads(display);
    // On a tie RandR's list stays, since it carries the real primary flag.
    if (heads.size() > monitors.size()) {
        monitors = heads;
    }
    XCloseDisplay(display);
    return monitors;
}

bool QueryForeignWindow(ForeignWindow* window, std::string* error) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        *error = "cannot open the X display for the window to draw into";
        return false;
    }
    if (window->id == 0) {
        // Written back so that the caller goes on to watch the root's real id, not 0.
        window->id = DefaultRootWindow(display);
    }
    missingWindowErrors = 0;
    // Xlib has one handler for the whole process, so the previous one must return after the probe.
    XErrorHandler previous = XSetErrorHandler(CountError);
    XWindowAttributes attributes{};
    Status found = XGetWindowAttributes(display, window->id, &attributes);
    // Waits until the server has answered everything, so that a late error still meets the
    // counting handler.
    XSync(display, False);
    XSetErrorHandler(previous);
    bool missing = !found || missingWindowErrors != 0 || attributes.width <= 0 || attributes.height <= 0;
    // Needs the connection still open, and is asked only about a missing window.
    window->takenBack = missing && OwnedByAnotherClient(display, window->id);
    XCloseDisplay(display);
    if (missing) {
        char text[96];
        std::snprintf(text, sizeof text, "there is no window 0x%lx on the display to draw into", window->id);
        *error = text;
        return false;
    }
    window->width = attributes.width;
    window->height = attributes.height;
    return true;
}

}  // namespace sdl_host
