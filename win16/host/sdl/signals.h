// Inside the SDL host only: termination signals as a quit request.
#pragma once

#include <cstdint>

namespace sdl_host {

// Blocks SIGINT, SIGTERM and SIGHUP in this thread (and so in every thread
// started after it) and starts one thread that waits for them. Each signal
// sets the quit request and pushes a wake-up event of the given SDL type.
void WatchTerminationSignals(uint32_t wakeEventType);

// True once per signal received since the last call.
bool TakeQuitRequest();

}  // namespace sdl_host
