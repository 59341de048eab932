#include "win16/host/sdl/sdl_host.h"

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
    wakeEventType = SDL_RegisterEvents(1);
    WatchTerminationSignals(wakeEventType);
}

uint32_t SdlHostObject::Now() { return static_cast<uint32_t>(SDL_GetTicks64()); }

void SdlHostObject::LocalTime(std::tm* out) { host::civil_time::LocalNow(out); }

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

void SdlHostRaiseTerminationSignal() { sdl_host::RaiseTakenSignal(); }
