// The Win32 host: the real Windows desktop, keyboard, pointer and sound.
// The .scr's entry installs it with host::Install(Win32Host()). Window
// handles are passed as the numbers the screen-saver command line gives,
// so that callers need no <windows.h>.
#pragma once

#include <cstdint>

#include "win16/host/host.h"

// The one Win32 host of the process.
host::Host* Win32Host();

// A preview, asked before the host connects: the saver draws into a child
// of this window, scaled down to fit, takes no focus and reads no input,
// and ends when the window goes.
void Win32HostDrawInto(uint64_t parent);

// The configuration dialog's window is owned by this one and centred on it.
void Win32HostOwnedBy(uint64_t owner);

// Why the last OpenSurface failed, as one line for a message; empty when it
// did not.
const char* Win32HostSurfaceError();
