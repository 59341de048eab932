// What any other client of the X server may do to windows not its own:
// "lower ID" puts the window under all its siblings, "unmap ID" unmaps it,
// and "cover" maps a green (00FF00) override-redirect window over the whole
// screen, above everything, prints "covering" and keeps it there until it
// is killed.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Cover(Display* display) {
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = 0x00FF00;
    ::Window window = XCreateWindow(display, RootWindow(display, screen), 0, 0, DisplayWidth(display, screen),
                                    DisplayHeight(display, screen), 0, CopyFromParent, InputOutput, CopyFromParent,
                                    CWOverrideRedirect | CWBackPixel, &attributes);
    XMapRaised(display, window);
    XSync(display, False);
    std::puts("covering");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("other_client: cannot open the display\n", stderr);
        return 2;
    }
    if (argc == 2 && std::strcmp(argv[1], "cover") == 0) {
        return Cover(display);
    }
    if (argc != 3) {
        std::fputs("usage: other_client lower ID | unmap ID | cover\n", stderr);
        XCloseDisplay(display);
        return 2;
    }
    ::Window window = std::strtoul(argv[2], nullptr, 0);
    int status = 0;
    if (std::strcmp(argv[1], "lower") == 0) {
        XLowerWindow(display, window);
    } else if (std::strcmp(argv[1], "unmap") == 0) {
        XUnmapWindow(display, window);
    } else {
        std::fputs("usage: other_client lower ID | unmap ID | cover\n", stderr);
        status = 2;
    }
    XCloseDisplay(display);
    return status;
}
