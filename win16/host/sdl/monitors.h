// Inside the SDL host only: asking the X server itself for its monitors and
// its windows. SDL knows only the displays RandR reports for the first X
// screen; a Xinerama layout across X screens is invisible to it.
#pragma once

#include <string>
#include <vector>

namespace sdl_host {

struct Monitor {
    int x, y, width, height;
    bool primary;
};

// The monitors of the X display named by $DISPLAY: RandR's monitor list, or
// Xinerama's heads where Xinerama knows more of them; empty when no X
// display can be opened or neither extension answers.
std::vector<Monitor> QueryMonitors();

// The window an XScreenSaver-style framework gives us, checked on the X
// display: id 0 means the root window of the default screen.
struct ForeignWindow {
    unsigned long id = 0;
    int width = 0;
    int height = 0;
    // There is no such window, but its id lies among those of a client
    // still connected: that client made it and has taken it back.
    bool takenBack = false;
};

// Fills in the window's id (for the root) and size; false with the reason
// in error when there is no X display or no such window.
bool QueryForeignWindow(ForeignWindow* window, std::string* error);

}  // namespace sdl_host
