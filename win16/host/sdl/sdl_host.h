// The SDL host: the real display, keyboard, pointer and sound. main installs
// it with host::Install(SdlHost()).
#pragma once

#include "win16/host/host.h"

// The one SDL host of the process. Creating it takes over SIGINT, SIGTERM and
// SIGHUP: each becomes a Quit event.
host::Host* SdlHost();

// Why the last Connect failed, as one line for a message; empty when it did not.
const char* SdlHostConnectError();
