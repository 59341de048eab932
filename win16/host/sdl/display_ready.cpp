#include "win16/host/sdl/display_ready.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>

#include "win16/host/sdl/x11_window.h"

namespace sdl_host {

namespace {

constexpr uint32_t PumpAtLeastEveryMs = 1000;

uint32_t lastPump = 0;
// When the socket was last found with nothing to read. The message loop
// polls several times while it handles one tick; within the same
// millisecond the answer stands.
uint32_t lastFoundQuiet = 0;
bool foundQuiet = false;
// The serial of the request after the last flush.
unsigned long flushedUpTo = 0;
// The pipe a wake-up writes to; made by the first wait.
int wakeRead = -1;
std::atomic<int> wakeWrite{-1};

Display* X11Display(SDL_Window* window) {
    Display* display = nullptr;
    ::Window xwindow = 0;
    return X11Of(window, &display, &xwindow) ? display : nullptr;
}

bool MakeWakePipe() {
    if (wakeRead >= 0) {
        return true;
    }
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return false;
    }
    wakeRead = ends[0];
    wakeWrite.store(ends[1]);
    return true;
}

void DrainWakePipe() {
    char bytes[64];
    while (read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace

bool EventsMayWait(SDL_Window* window) {
    uint32_t now = SDL_GetTicks();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || now - lastPump >= PumpAtLeastEveryMs) {
        lastPump = now;
        return true;
    }
    Display* display = X11Display(window);
    if (!display || XEventsQueued(display, QueuedAlready) > 0) {
        return true;
    }
    if (foundQuiet && now == lastFoundQuiet) {
        return false;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    foundQuiet = poll(&connection, 1, 0) == 0;
    lastFoundQuiet = now;
    return !foundQuiet;
}

DisplayWait WaitOnDisplay(SDL_Window* window, int ms) {
    Display* display = X11Display(window);
    if (!display || !MakeWakePipe()) {
        return DisplayWait::Cannot;
    }
    // What Xlib still holds must reach the server before we sleep on its
    // answers. A flush also reads the socket, so it is asked for only when
    // a request was made since the last one.
    if (XNextRequest(display) != flushedUpTo) {
        XFlush(display);
        flushedUpTo = XNextRequest(display);
    }
    pollfd ends[2] = {{ConnectionNumber(display), POLLIN, 0}, {wakeRead, POLLIN, 0}};
    int ready = poll(ends, 2, ms);
    if (ready > 0 && (ends[1].revents & POLLIN)) {
        DrainWakePipe();
    }
    foundQuiet = ready == 0;
    lastFoundQuiet = SDL_GetTicks();
    return ready == 0 ? DisplayWait::TimedOut : DisplayWait::Woken;
}

void WakeDisplayWait() {
    int fd = wakeWrite.load();
    if (fd >= 0) {
        char byte = 1;
        (void)!write(fd, &byte, 1);
    }
}

}  // namespace sdl_host
