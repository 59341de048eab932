#include "win16/host/sdl/sdl_host_class.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace sdl_host {

namespace {

// On X11 the grabs are our own: the server tells whether each one took,
// where SDL does not, and SDL's pointer grab waits up to five seconds for a
// pointer another client holds, then never tries again. False when the
// window is not an X11 one; *held then says nothing.
bool GrabX11(SDL_Window* window, bool on, bool* held) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    Display* display = info.info.x11.display;
    ::Window xwindow = info.info.x11.window;
    if (!on) {
        XUngrabPointer(display, CurrentTime);
        XUngrabKeyboard(display, CurrentTime);
        XFlush(display);
        *held = true;
        return true;
    }
    // Asking again while we hold a grab only renews it.
    int keyboard = XGrabKeyboard(display, xwindow, True, GrabModeAsync, GrabModeAsync, CurrentTime);
    int pointer = XGrabPointer(display, xwindow, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                               GrabModeAsync, GrabModeAsync, xwindow, None, CurrentTime);
    *held = keyboard == GrabSuccess && pointer == GrabSuccess;
    return true;
}

}  // namespace

bool SdlHostObject::GrabInput(bool on) {
    grabWanted_ = on;
    return ApplyGrab();
}

// Called again when the window opens, so a grab asked for before it holds.
// In hack mode the framework grabs and blanks: there is nothing for us to
// hold, and its blanking is not ours to keep off.
bool SdlHostObject::ApplyGrab() {
    if (foreign_) {
        return true;
    }
    if (!connected_) {
        return !grabWanted_;
    }
    if (grabWanted_) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    if (!window_) {
        return !grabWanted_;
    }
    bool held = false;
    if (GrabX11(window_, grabWanted_, &held)) {
        return held;
    }
    // Elsewhere (Wayland) input is the compositor's to give: asking is all a
    // program can do, and a refusal is no other program holding a grab that
    // asking again would get.
    SDL_bool grab = grabWanted_ ? SDL_TRUE : SDL_FALSE;
    SDL_SetWindowMouseGrab(window_, grab);
    SDL_SetWindowKeyboardGrab(window_, grab);
    return true;
}

}  // namespace sdl_host
