// What modal loops (dialogs, message boxes) need of the window system beyond
// user.h. A modal loop is GetMessage / TranslateMessage / DispatchMessage
// over every window, run until its own end or until Terminating(); the owner
// is disabled with EnableWindow for as long as it runs.
#pragma once

#include "win16/user/user.h"

namespace modal {

// A termination signal (or the host's close button) arrived: the quit
// message is posted, and every modal loop must end so that it reaches the
// main loop.
bool Terminating();

// Takes and dispatches one message of any window; false when none waited
// or when the quit message came (it stays for the main loop).
bool RunOneMessage();

// The system-modal window: while set, no window but it, its children and
// the windows it owns takes input. It is kept above every other window.
// Null clears it.
void SetSystemModalWindow(HWND window);
HWND SystemModalWindow();

// The size of the surface windows are composed into (the screen in saver
// mode, the desktop window in configuration mode); 0 x 0 before it opens.
void SurfaceSize(int16_t* width, int16_t* height);

}  // namespace modal
