// Timers: a WM_TIMER is made when a timer is due and nothing else waits; a
// late timer gives one message, not a burst.
#include <algorithm>
#include <vector>

#include "win16/user/windows_internal.h"

namespace user {

namespace {

struct Timer {
    HWND window;
    UINT id;
    UINT elapse;
    uint32_t due;
    TIMERPROC proc;
};

struct Timers {
    std::vector<Timer> list;
    UINT nextId = 0;
};

Timers& timers() {
    static Timers t;
    return t;
}

// Wrap-safe: true when a comes at or after b on the millisecond clock.
bool NotBefore(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) >= 0; }

std::vector<Timer>::iterator FindTimer(HWND window, UINT id) {
    auto& l = timers().list;
    return std::find_if(l.begin(), l.end(), [&](const Timer& t) { return t.window == window && t.id == id; });
}

}  // namespace

bool TimerMessage(HWND filter, MSG* msg, bool remove) {
    uint32_t now = Clock();
    Timer* best = nullptr;
    for (Timer& t : timers().list) {
        if (!NotBefore(now, t.due)) continue;
        if (!ForWindow(t.window, filter)) continue;
        if (!best || NotBefore(best->due, t.due + 1)) best = &t;
    }
    if (!best) return false;
    *msg = MSG{best->window, WM_TIMER, static_cast<WPARAM>(best->id), best->proc ? 1 : 0, 0, POINT{0, 0}};
    if (remove) {
        best->due += best->elapse;
        if (NotBefore(now, best->due)) best->due = now + best->elapse;
    }
    return true;
}

bool TimerDue() {
    uint32_t now = Clock();
    return std::any_of(timers().list.begin(), timers().list.end(), [now](const Timer& t) { return NotBefore(now, t.due); });
}

uint32_t NextTimerDeadline(HWND filter) {
    uint32_t now = Clock();
    bool any = false;
    uint32_t earliest = 0;
    for (const Timer& t : timers().list) {
        if (!ForWindow(t.window, filter)) continue;
        if (!any || NotBefore(earliest, t.due)) earliest = t.due;
        any = true;
    }
    if (!any) return UINT32_MAX;
    // A deadline of UINT32_MAX means forever; a timer landing there is waited
    // for until the millisecond after, when it is due.
    if (earliest == UINT32_MAX) earliest = 0;
    return NotBefore(now, earliest) ? PollDeadline(now) : earliest;
}

TIMERPROC TimerProcOf(HWND window, UINT id) {
    auto it = FindTimer(window, id);
    return it == timers().list.end() ? nullptr : it->proc;
}

void KillTimersOf(HWND window) {
    auto& l = timers().list;
    l.erase(std::remove_if(l.begin(), l.end(), [window](const Timer& t) { return t.window == window; }), l.end());
}

void ResetTimers() { timers() = Timers(); }

}  // namespace user

UINT SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC proc) {
    using namespace user;
    if (window && !Find(window)) return 0;
    Timers& t = timers();
    if (!window) {
        // Timers without a window are told apart by the number we give them.
        do {
            t.nextId = static_cast<UINT>(t.nextId + 1);
        } while (t.nextId == 0 || FindTimer(HWND(), t.nextId) != t.list.end());
        id = t.nextId;
    }
    if (elapse == 0) elapse = 1;
    uint32_t due = ReadClock() + elapse;
    auto it = FindTimer(window, id);
    if (it != t.list.end()) {
        it->elapse = elapse;
        it->due = due;
        it->proc = proc;
    } else {
        t.list.push_back(Timer{window, id, elapse, due, proc});
    }
    return window ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND window, UINT id) {
    auto it = user::FindTimer(window, id);
    if (it == user::timers().list.end()) return FALSE;
    user::timers().list.erase(it);
    return TRUE;
}
