// The process entry's reading of the conventions of Linux screen-saver
// frameworks: XScreenSaver starts a hack as "tindo -root" with the window
// to draw into in $XSCREENSAVER_WINDOW, and its settings preview as
// "tindo -window-id ID" (XScreenSaver 6 writes both with two dashes).
#pragma once

#include <string>

struct FrameworkWindow {
    bool given = false;      // -root or -window-id: the saver runs in that window
    unsigned long id = 0;    // 0: the root window
    std::string error;       // why the words cannot be used; empty when they can
};

// Looks through the words after the program's name; xscreensaverWindow is
// the value of $XSCREENSAVER_WINDOW, or null when it is not set.
FrameworkWindow FindFrameworkWindow(int argc, const char* const* argv, const char* xscreensaverWindow);
