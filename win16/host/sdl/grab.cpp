#include "win16/host/sdl/sdl_host_class.h"

namespace sdl_host {

void SdlHostObject::GrabInput(bool on) {
    grabbed_ = on;
    ApplyGrab();
}

// Called again when the window opens, so a grab asked for before it holds.
// In hack mode the framework grabs and blanks; we neither grab nor hold
// its blanking off.
void SdlHostObject::ApplyGrab() {
    if (!connected_ || foreign_) {
        return;
    }
    if (window_) {
        SDL_bool grab = grabbed_ ? SDL_TRUE : SDL_FALSE;
        SDL_SetWindowMouseGrab(window_, grab);
        SDL_SetWindowKeyboardGrab(window_, grab);
    }
    if (grabbed_) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace sdl_host
