// Waits on the SDL host with deadlines on its own millisecond clock and
// reports how each wait ended, one line each: "past RESULT" for a deadline
// a minute ago and "ahead RESULT REACHED" for one 50 ms ahead, where RESULT
// is 1 when an event came and REACHED is 1 when the clock had got to the
// deadline by the return. The clock starts with the program, so a minute
// ago lies on the far side of the clock's 32-bit wrap, as every deadline
// does for a moment once the clock has run for 49 days.
#include <cstdio>

#include "win16/host/host.h"
#include "win16/host/sdl/sdl_host.h"

int main() {
    host::Install(SdlHost());
    host::Host& h = host::Current();
    if (!h.Connect()) {
        std::fprintf(stderr, "deadline_probe: %s\n", SdlHostConnectError());
        return 1;
    }
    host::Event event;
    // The display's own first events are not what is measured here.
    while (h.WaitEvent(&event, h.Now())) {
    }
    bool got = h.WaitEvent(&event, h.Now() - 60000);
    std::printf("past %d\n", got ? 1 : 0);
    std::fflush(stdout);
    uint32_t deadline = h.Now() + 50;
    got = h.WaitEvent(&event, deadline);
    bool reached = static_cast<int32_t>(h.Now() - deadline) >= 0;
    std::printf("ahead %d %d\n", got ? 1 : 0, reached ? 1 : 0);
    return 0;
}
