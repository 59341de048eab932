// The millisecond clock USER counts timers and stamps messages by. It is the
// host's clock, read when a wait brings input, when a timer is set, and by a
// PeekMessage that finds the reading used up; a wait that times out moves it
// to its deadline unread. So an idle tick reads the host's clock once, and a
// timer is never found short of a deadline its wait has reached.
#include "win16/user/windows_internal.h"

namespace user {

namespace {

struct ClockState {
    uint32_t now = 0;
    bool started = false;
    bool fresh = false;  // read since the last look used it
};

ClockState& clock() {
    static ClockState c;
    return c;
}

// A reading this little behind a deadline already reached is the host's
// rounding, not time going back; one further behind is a clock started anew
// (a new host) and is taken as it is.
constexpr int32_t RoundingMs = 1000;

void MoveTo(uint32_t t) {
    ClockState& c = clock();
    int32_t behind = static_cast<int32_t>(c.now - t);
    if (!c.started || behind <= 0 || behind > RoundingMs) c.now = t;
    c.started = true;
}

}  // namespace

uint32_t Clock() { return clock().now; }

uint32_t ReadClock() {
    MoveTo(host::Current().Now());
    clock().fresh = true;
    return clock().now;
}

void ClockReached(uint32_t deadline) {
    MoveTo(deadline);
    clock().fresh = false;
}

uint32_t LookAtClock() {
    if (!clock().fresh) ReadClock();
    clock().fresh = false;
    return clock().now;
}

void ResetClock() { clock() = ClockState(); }

}  // namespace user

DWORD GetTickCount() { return user::Clock(); }
