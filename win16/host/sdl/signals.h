// Inside the SDL host only: termination signals as a quit request.
#pragma once

#include <cstdint>

namespace sdl_host {

// Blocks SIGINT, SIGTERM and SIGHUP in this thread (and so in every thread
// started after it) and starts one thread that waits for them. Each signal
// sets the quit request and, once SDL's events are up, pushes a wake-up
// event of the given SDL type. A process still there 0.2 s after the first
// signal (its X server grabbed by another client, stopped or gone) and not
// yet exiting by itself is ended by that thread with EndAsSignalled:
// nothing is saved then.
void WatchTerminationSignals(uint32_t wakeEventType);

// Hack mode: a termination signal ends the process by that signal, as a
// framework expects of its hacks; otherwise it ends with 0.
void EndBySignal();

// True once a termination signal has come: the sound falls silent, and it
// wins over any failure that follows.
bool TerminationSignalled();

// When a termination signal has come, ends the process at once as it asks
// (see EndBySignal); returns otherwise.
void EndAsSignalled();

// Told by the host once SDL's events are up for good: from then on a signal
// also wakes a host waiting in SDL.
void SdlEventsUp();

// True once per signal received since the last call.
bool TakeQuitRequest();

// Ends the process by the last termination signal received, with that
// signal's default action, as a framework expects its hacks to end;
// returns when none came.
void RaiseTakenSignal();

}  // namespace sdl_host
