#include "win16/host/sdl/display_ready.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>

namespace sdl_host {

namespace {

constexpr uint32_t PumpAtLeastEveryMs = 1000;

uint32_t lastPump = 0;
// The pipe a wake-up writes to; made by the first wait.
int wakeRead = -1;
std::atomic<int> wakeWrite{-1};

Display* X11Display(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    return info.info.x11.display;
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
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    return poll(&connection, 1, 0) != 0;
}

bool WaitOnDisplay(SDL_Window* window, int ms) {
    Display* display = X11Display(window);
    if (!display || !MakeWakePipe()) {
        return false;
    }
    // What Xlib still holds must reach the server before we sleep on its
    // answers.
    XFlush(display);
    pollfd ends[2] = {{ConnectionNumber(display), POLLIN, 0}, {wakeRead, POLLIN, 0}};
    if (poll(ends, 2, ms) > 0 && (ends[1].revents & POLLIN)) {
        DrainWakePipe();
    }
    return true;
}

void WakeDisplayWait() {
    int fd = wakeWrite.load();
    if (fd >= 0) {
        char byte = 1;
        (void)!write(fd, &byte, 1);
    }
}

}  // namespace sdl_host
