#include "win16/host/sdl/sdl_host.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "win16/host/civil_time.h"
#include "win16/host/sdl/sdl_host_class.h"
#include "win16/host/sdl/signals.h"

namespace sdl_host {

namespace {
uint32_t wakeEventType = 0;
}

uint32_t WakeEventType() { return wakeEventType; }

SdlHostObject::SdlHostObject() {
    LaunchNoSessionBus();
    // We own the termination signals and decide ourselves when the desktop's
    // blanking is inhibited (only while the saver grabs input).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The close button asks the window to close, as on Windows; it is not
    // a termination of the whole program.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // Losing focus is for the program to answer (the saver closes), not a
    // reason for SDL to iconify the full-screen window behind its back.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The click that activates a window reaches it, as on Windows.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL's own capture of the pointer while a button is down lets go of
    // every grab of ours with the button.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    wakeEventType = SDL_RegisterEvents(1);
    WatchTerminationSignals(wakeEventType);
}

// The clock a timed poll sleeps on, in whole milliseconds since the host was
// made: a wait of the milliseconds left to a deadline never ends short of
// it. SDL's own count rounds some readings up, so a wait reckoned from it
// woke once a second a millisecond early and had to sleep again.
uint32_t SdlHostObject::Now() {
    auto since = std::chrono::steady_clock::now() - clockStart_;
    uint32_t now = static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
    if (static_cast<int32_t>(now - lastNow_) < 0) return lastNow_;
    lastNow_ = now;
    return now;
}

void SdlHostObject::LocalTime(std::tm* out, int* millisecond) {
    host::civil_time::LocalNow(out, millisecond);
}

void SdlHostObject::MessageShown(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    std::fflush(stderr);
}

namespace {
// Never destroyed: the end of the process releases the window, the grabs
// and the sound device, and tearing SDL down during exit could hang in Xlib
// when the exit comes from a lost display connection.
SdlHostObject& TheHost() {
    static SdlHostObject* host = new SdlHostObject;
    return *host;
}
}  // namespace

}  // namespace sdl_host

host::Host* SdlHost() { return &sdl_host::TheHost(); }

const char* SdlHostConnectError() { return sdl_host::TheHost().ConnectError().c_str(); }

const char* SdlHostSurfaceError() { return sdl_host::TheHost().SurfaceError().c_str(); }

void SdlHostDrawInto(unsigned long windowId) { sdl_host::TheHost().DrawInto(windowId); }

void SdlHostEndIfSignalled() { sdl_host::EndAsSignalled(); }

bool SdlHostFrameworkWindowGone() { return sdl_host::TheHost().FrameworkWindowGone(); }
