// The message queue: posted messages, the quit flag, input, then paint and
// timer messages made only when nothing else waits, as on Windows.
#include <algorithm>
#include <deque>

#include "win16/gdi/device.h"
#include "win16/user/modal.h"
#include "win16/user/windows_internal.h"

namespace user {

namespace {

// Windows 3.1 queues held a handful of messages; ours holds plenty but
// still refuses a runaway poster.
constexpr size_t kQueueLimit = 4096;

struct Queue {
    std::deque<MSG> posted;
    bool quit = false;
    int16_t quitCode = 0;
};

Queue& queue() {
    static Queue q;
    return q;
}

bool InRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

void Stamp(MSG* msg) {
    msg->time = Clock();
    msg->pt = LastPointer();
}

// Anything a PeekMessage without filter would return now.
bool AnythingWaiting() {
    HWND painted;
    return !queue().posted.empty() || queue().quit || InputWaiting() || PaintPending(HWND(), &painted) || TimerDue();
}

// Flushes what was drawn, then waits on the host until the deadline; false
// when it passed with no event. A wait that timed out has reached its
// deadline: the timers due then are due, however the host's clock rounds.
bool Sleep(uint32_t deadline) {
    gdi::FlushScreen();
    host::Event event;
    if (!host::Current().WaitEvent(&event, deadline)) {
        if (deadline != UINT32_MAX) ClockReached(deadline);
        HostFoundQuiet();
        return false;
    }
    ReadClock();
    TakeHostEvent(event);
    return true;
}

}  // namespace

void PostAtFront(const MSG& msg) { queue().posted.push_front(msg); }

void RemoveMessagesFor(HWND window) {
    auto& p = queue().posted;
    p.erase(std::remove_if(p.begin(), p.end(), [window](const MSG& m) { return m.hwnd == window; }), p.end());
}

void SendToTopLevels(UINT message, WPARAM wParam, LPARAM lParam) {
    std::vector<HWND> targets = windows().topLevels;
    for (HWND h : targets) {
        if (Find(h)) SendMessage(h, message, wParam, lParam);
    }
}

void ResetQueue() { queue() = Queue(); }

}  // namespace user

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window && !user::Find(window)) return FALSE;
    auto& posted = user::queue().posted;
    if (posted.size() >= user::kQueueLimit) return FALSE;
    MSG msg{window, message, wParam, lParam, 0, POINT{0, 0}};
    user::Stamp(&msg);
    posted.push_back(msg);
    return TRUE;
}

void PostQuitMessage(int16_t exitCode) {
    user::queue().quit = true;
    user::queue().quitCode = exitCode;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    user::Window* w = user::Find(window);
    if (!w || !w->proc) return 0;
    return w->proc(window, message, wParam, lParam);
}

BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT removal) {
    using namespace user;
    if (!msg) return FALSE;
    bool remove = (removal & PM_REMOVE) != 0;
    PollHost();
    Queue& q = queue();
    for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
        if (ForWindow(it->hwnd, window) && InRange(it->message, first, last)) {
            *msg = *it;
            if (remove) q.posted.erase(it);
            return TRUE;
        }
    }
    if (q.quit && !window && InRange(WM_QUIT, first, last)) {
        *msg = MSG{HWND(), WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, 0, POINT{0, 0}};
        Stamp(msg);
        if (remove) q.quit = false;
        return TRUE;
    }
    if (InputMessage(window, first, last, msg, remove)) return TRUE;
    HWND painted;
    if (InRange(WM_PAINT, first, last) && PaintPending(window, &painted)) {
        *msg = MSG{painted, WM_PAINT, 0, 0, 0, POINT{0, 0}};
        Stamp(msg);
        return TRUE;
    }
    if (InRange(WM_TIMER, first, last) && TimerMessage(window, msg, remove)) {
        Stamp(msg);
        if (remove) KeepInputGrab();
        return TRUE;
    }
    return FALSE;
}

BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last) {
    using namespace user;
    bool filtered = window || first || last;
    while (!PeekMessage(msg, window, first, last, PM_REMOVE)) {
        if (windows().terminating) {
            // A filter never takes the quit message, yet termination must end
            // every loop; the quit stays posted for the main loop.
            *msg = MSG{HWND(), WM_QUIT, 0, 0, Clock(), LastPointer()};
            return FALSE;
        }
        if (!filtered) {
            WaitMessage();
            continue;
        }
        // Only what the filter takes may wake us: sleep on the host, and on
        // the timers whose messages it takes; another window's timer that is
        // due would otherwise make every wait a poll.
        bool timers = InRange(WM_TIMER, first, last);
        Sleep(timers ? NextTimerDeadline(window) : UINT32_MAX);
    }
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

// No poll first: the wait itself returns at once with what the host holds.
void WaitMessage() {
    using namespace user;
    while (!AnythingWaiting()) {
        if (!Sleep(NextTimerDeadline())) return;
    }
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        if (TIMERPROC proc = user::TimerProcOf(msg->hwnd, msg->wParam)) {
            proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
            return 0;
        }
    }
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

bool modal::Terminating() { return user::windows().terminating; }

bool modal::RunOneMessage() {
    MSG msg;
    if (!PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) return false;
    if (msg.message == WM_QUIT) {
        // Not ours to take: the main loop must see it.
        PostQuitMessage(static_cast<int16_t>(msg.wParam));
        return false;
    }
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    return true;
}

void modal::SetSystemModalWindow(HWND window) {
    user::windows().systemModal = user::Find(window) ? window : HWND();
    if (user::windows().systemModal) {
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

HWND modal::SystemModalWindow() { return user::windows().systemModal; }
