// Holds the X server for itself (XGrabServer), as a hostile or stuck client
// would: prints "grabbed" once the grab is in place and keeps it until it
// is killed. Every other client's requests wait meanwhile.
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "server_grabber: no display\n");
        return 1;
    }
    XGrabServer(display);
    XSync(display, False);
    std::printf("grabbed\n");
    std::fflush(stdout);
    for (;;) {
        pause();
    }
}
