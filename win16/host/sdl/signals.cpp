#include "win16/host/sdl/signals.h"

#include "win16/host/sdl/display_ready.h"

#include <SDL.h>
#include <signal.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace sdl_host {

namespace {

// Both sequentially consistent: either the thread sees SDL's events up and
// wakes the waiting host, or the host, setting eventsUp after it, sees the
// request on its next wait.
std::atomic<bool> quitRequested{false};
std::atomic<bool> eventsUp{false};
std::atomic<int> takenSignal{0};
std::atomic<bool> endBySignal{false};
// The process is ending by itself (exit has begun): nothing of it asks the
// X server any more, and what still runs (the sanitizers' leak check, say)
// is not to be cut short.
std::atomic<bool> exiting{false};

// How long the program's own way out may take once a signal came: it asks
// the X server things (the grabs back, the last frames), and a server that
// is grabbed by another client or stopped never answers.
constexpr long kWayOutNs = 200'000'000;

sigset_t TerminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

void RequestQuit(int number, uint32_t wakeEventType) {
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

timespec Later(const timespec& from, long ns) {
    timespec at{from.tv_sec, from.tv_nsec + ns};
    at.tv_sec += at.tv_nsec / 1'000'000'000;
    at.tv_nsec %= 1'000'000'000;
    return at;
}

long NsUntil(const timespec& at) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (at.tv_sec - now.tv_sec) * 1'000'000'000 + (at.tv_nsec - now.tv_nsec);
}

// No signal handler runs at all: the signals stay blocked and this ordinary
// thread takes them with sigwait, so it may lock and push SDL events freely.
// The first one starts the way out; when that has not ended the process in
// time, this thread ends it, the sound already silent.
void Watch(sigset_t set, uint32_t wakeEventType) {
    int number = 0;
    while (sigwait(&set, &number) != 0) {
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const timespec endAt = Later(now, kWayOutNs);
    RequestQuit(number, wakeEventType);
    for (long left = NsUntil(endAt); left > 0; left = NsUntil(endAt)) {
        timespec wait{left / 1'000'000'000, left % 1'000'000'000};
        if (int more = sigtimedwait(&set, nullptr, &wait); more > 0) {
            RequestQuit(more, wakeEventType);
        }
    }
    if (!exiting.load()) {
        EndAsSignalled();
    }
}

}  // namespace

void WatchTerminationSignals(uint32_t wakeEventType) {
    sigset_t set = TerminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::atexit([] { exiting.store(true); });
    std::thread(Watch, set, wakeEventType).detach();
}

void SdlEventsUp() { eventsUp.store(true); }

bool TakeQuitRequest() { return quitRequested.exchange(false); }

bool TerminationSignalled() { return takenSignal.load() != 0; }

void EndBySignal() { endBySignal.store(true); }

void EndAsSignalled() {
    if (endBySignal.load()) {
        RaiseTakenSignal();
    }
    if (TerminationSignalled()) {
        _exit(0);
    }
}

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
