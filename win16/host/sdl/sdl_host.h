// The SDL host: the real display, keyboard, pointer and sound. main installs
// it with host::Install(SdlHost()).
#pragma once

#include "win16/host/host.h"

// The one SDL host of the process. Creating it takes over SIGINT, SIGTERM and
// SIGHUP: each becomes a Quit event.
host::Host* SdlHost();

// Why the last Connect failed, as one line for a message; empty when it did not.
const char* SdlHostConnectError();

// Why the last OpenSurface on a connected display failed, as one line for a
// message; empty when it did not.
const char* SdlHostSurfaceError();

// Hack mode, asked before the host connects: draw into the X window with this
// id (0: the root window of the default screen) instead of opening our own.
// The framework that gave the window owns input: no input reaches the
// program, nothing is grabbed and the pointer is left alone.
void SdlHostDrawInto(unsigned long windowId);

// Hack mode, once the saver has shut down: a termination signal that ended
// the run ends the process by that signal, as stock hacks end and as their
// framework expects; returns when none came.
void SdlHostRaiseTerminationSignal();
