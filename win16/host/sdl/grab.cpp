#include "win16/host/sdl/sdl_host_class.h"

#include <X11/Xlib.h>

#include "win16/host/sdl/x11_window.h"

namespace sdl_host {

namespace {

// Whether a grab is the saver's or will be: one refused only because the
// window is not mapped just now (another client unmapped it) is taken
// again when the window is mapped again; only another program's grab
// keeps it from us.
bool GrabHeld(int status) { return status == GrabSuccess || status == GrabNotViewable; }

// On X11 the grabs are our own: the server tells whether each one took,
// where SDL does not, and SDL's pointer grab waits up to five seconds for a
// pointer another client holds, then never tries again. False when the
// window is not an X11 one; *held then says nothing.
bool GrabX11(SDL_Window* window, bool on, bool* held) {
    Display* display = nullptr;
    ::Window xwindow = 0;
    if (!X11Of(window, &display, &xwindow)) {
        return false;
    }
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
    *held = GrabHeld(keyboard) && GrabHeld(pointer);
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

// SDL updates grabs of its own whenever the pointer enters or leaves one
// of its windows or the focus moves, and having none asked of it, lets go
// of ours on the X server. They are taken back at once; false when another
// program has them by then (the program then asks again on every tick).
bool SdlHostObject::GrabAgainAfter(const SDL_WindowEvent& event) {
    bool updated = event.event == SDL_WINDOWEVENT_ENTER || event.event == SDL_WINDOWEVENT_LEAVE ||
                   event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST;
    return !updated || !grabWanted_ || foreign_ || ApplyGrab();
}

}  // namespace sdl_host
