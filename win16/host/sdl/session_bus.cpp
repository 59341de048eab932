// SDL asks the desktop's session bus about screen savers and input methods.
// Where there is none, libdbus "autolaunches" one: dbus-launch starts a
// dbus-daemon for the X display that outlives the program, and writes its
// address under ~/.dbus. A screen saver that finds no bus does without one:
// an address of no known transport makes libdbus fail at once, starting
// nothing and writing nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "win16/host/sdl/sdl_host_class.h"

namespace sdl_host {

namespace {

// The bus libdbus finds by itself when no address is given: a socket of
// ours named bus in the runtime directory (systemd's user bus).
bool UserBusThere() {
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) {
        return false;
    }
    struct stat seen;
    std::string bus = std::string(runtime) + "/bus";
    return lstat(bus.c_str(), &seen) == 0 && seen.st_uid == getuid() && S_ISSOCK(seen.st_mode);
}

}  // namespace

void LaunchNoSessionBus() {
    const char* address = SDL_getenv("DBUS_SESSION_BUS_ADDRESS");
    if ((address && *address) || UserBusThere()) {
        return;
    }
    SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace sdl_host
