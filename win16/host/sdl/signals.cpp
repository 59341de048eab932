#include "win16/host/sdl/signals.h"

#include <SDL.h>
#include <signal.h>

#include <atomic>
#include <thread>

namespace sdl_host {

namespace {

std::atomic<bool> quitRequested{false};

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
        SDL_Event wake{};
        wake.type = wakeEventType;
        // Fails harmlessly before SDL's event queue exists; the request is
        // seen on the next wait anyway.
        SDL_PushEvent(&wake);
    }
}

}  // namespace

void WatchTerminationSignals(uint32_t wakeEventType) {
    sigset_t set = TerminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread(Watch, set, wakeEventType).detach();
}

bool TakeQuitRequest() { return quitRequested.exchange(false); }

}  // namespace sdl_host
