// libasound writes every failed look for a card ("ALSA lib ... cannot find
// card '0'") to standard error through its own error handler, eight lines
// each time SDL probes a machine without a sound card. SDL loads the library
// by name when it looks for a device; giving the same loaded copy a handler
// that drops the text first keeps that noise off the user's terminal.
// libpipewire warns the same way when it finds no configuration; its level
// is read from the environment when SDL starts it.
#include "win16/host/sdl/sdl_host_class.h"

namespace sdl_host {

namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

// What the library has to say reaches the program as its functions' results.
void DropAlsaText(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietSoundLibraries() {
    static bool quieted = false;
    if (quieted) {
        return;
    }
    quieted = true;
    // Whoever sets PIPEWIRE_DEBUG to look into PipeWire keeps the level asked.
    SDL_setenv("PIPEWIRE_DEBUG", "0", 0);
    // Without libasound SDL has no ALSA to try and so nothing to say. The
    // library stays loaded: the handler belongs to this copy, which SDL shares.
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) {
        return;
    }
    auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
    if (setHandler) {
        setHandler(DropAlsaText);
    }
}

}  // namespace sdl_host
