#include "win16/host/sdl/signals.h"

#include "win16/host/sdl/display_ready.h"

#include <SDL.h>
#include <signal.h>

#include <atomic>
#include <thread>

namespace sdl_host {

namespace {

// Both sequentially consistent: either the thread sees SDL's events up and
// wakes the waiting host, or the host, setting eventsUp after it, sees the
// request on its next wait.
std::atomic<bool> quitRequested{false};
std::atomic<bool> eventsUp{false};

sigset_t TerminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

// No signal handler runs at all: the signals stay blocked and this ordinary
// thread takes them with sigwait, so it may lock and push SDL events freely.
void Watch(sigset_t set, uint32_t wakeEventType) {
    for (;;) {
        int number = 0;
        if (sigwait(&set, &number) != 0) {
            continue;
        }
        quitRequested.store(true);
        // SDL is not ours to touch from here while it starts up; a request
        // before that is seen on the host's first wait.
        if (eventsUp.load()) {
            SDL_Event wake{};
            wake.type = wakeEventType;
            SDL_PushEvent(&wake);
        }
        WakeDisplayWait();
    }
}

}  // namespace

void WatchTerminationSignals(uint32_t wakeEventType) {
    sigset_t set = TerminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread(Watch, set, wakeEventType).detach();
}

void SdlEventsUp() { eventsUp.store(true); }

bool TakeQuitRequest() { return quitRequested.exchange(false); }

}  // namespace sdl_host
