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
std::atomic<int> takenSignal{0};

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
        takenSignal.store(number);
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

void RaiseTakenSignal() {
    // A signal sent but not yet taken by the watching thread (the window
    // went first and the run ended before that thread ran) is one too: it
    // ends the process as soon as it is unblocked here.
    sigset_t set = TerminationSignals();
    for (int number : {SIGINT, SIGTERM, SIGHUP}) {
        signal(number, SIG_DFL);
    }
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    // Raised at this thread, where it is unblocked now, so the watching
    // thread cannot take it again.
    if (int number = takenSignal.load(); number != 0) {
        raise(number);
    }
}

}  // namespace sdl_host
