// An ordinary window that another program's screen should keep every key
// from: a 300 x 200 window, managed by the window manager like any other,
// prints "ready WINDOW_ID" once mapped and then "key KEYSYM" for each key
// pressed while it has the keyboard, until it is killed. It is all green
// (00FF00), the colour of the desktop the tests stand under the saver.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("key_log: cannot open the display\n", stderr);
        return 2;
    }
    const int screen = DefaultScreen(display);
    ::Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 10, 10, 300, 200, 0,
                                          0x00FF00, 0x00FF00);
    XStoreName(display, window, "key_log");
    XSelectInput(display, window, KeyPressMask | StructureNotifyMask);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            std::printf("ready %lu\n", window);
        } else if (event.type == KeyPress) {
            KeySym keysym = XLookupKeysym(&event.xkey, 0);
            const char* name = XKeysymToString(keysym);
            std::printf("key %s\n", name ? name : "?");
        }
        std::fflush(stdout);
    }
}
