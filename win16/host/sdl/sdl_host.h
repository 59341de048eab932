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

// Once a termination signal has come, ends the process now: by that signal
// in hack mode, as stock hacks end and as their framework expects, and with
// 0 otherwise. A signal wins over any failure after it. Returns when none
// came.
void SdlHostEndIfSignalled();

// Hack mode: the framework has taken back the window it gave (destroyed or
// unmapped it), perhaps before the saver could draw into it at all; the run
// is over, as the framework asked, and nothing is to be reported.
bool SdlHostFrameworkWindowGone();
