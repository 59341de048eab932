// Tells whether another client could grab the pointer and the keyboard of
// the X display right now: prints "pointer grabbed|free" and "keyboard
// grabbed|free". Whatever it grabs it releases at once.
// With "--hold-keyboard MS" it is that other client instead: it grabs the
// keyboard, prints "holding", keeps the grab for MS milliseconds, releases
// it and prints "released".
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

int HoldKeyboard(Display* display, ::Window root, int milliseconds) {
    if (XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) != GrabSuccess) {
        std::fputs("grab_state: cannot grab the keyboard\n", stderr);
        return 1;
    }
    XSync(display, False);
    std::puts("holding");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
    std::puts("released");
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("grab_state: cannot open the display\n", stderr);
        return 2;
    }
    ::Window root = DefaultRootWindow(display);
    if (argc == 3 && std::strcmp(argv[1], "--hold-keyboard") == 0) {
        int status = HoldKeyboard(display, root, std::atoi(argv[2]));
        XCloseDisplay(display);
        return status;
    }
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
