// Tells whether another client could grab the pointer and the keyboard of
// the X display right now: prints "pointer grabbed|free" and "keyboard
// grabbed|free". Whatever it grabs it releases at once.
#include <X11/Xlib.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("grab_state: cannot open the display\n", stderr);
        return 2;
    }
    ::Window root = DefaultRootWindow(display);
    int pointer = XGrabPointer(display, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None,
                               CurrentTime);
    if (pointer == GrabSuccess) {
        XUngrabPointer(display, CurrentTime);
    }
    int keyboard = XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (keyboard == GrabSuccess) {
        XUngrabKeyboard(display, CurrentTime);
    }
    std::printf("pointer %s\nkeyboard %s\n", pointer == AlreadyGrabbed ? "grabbed" : "free",
                keyboard == AlreadyGrabbed ? "grabbed" : "free");
    XCloseDisplay(display);
    return 0;
}
