#include "tests/user/test_window.h"
#include "win16/user/modal.h"

TEST_F(WindowTest, AThirtyMillisecondTimerTicksOnVirtualTimeWithoutSpinning) {
    HWND w = FullScreen();
    ASSERT_EQ(SetTimer(w, 1, 30, nullptr), 1);
    heard.clear();
    uint32_t sleepsBefore = Host().SleepingWaits();
    RunUntil(3000);
    std::vector<Heard> ticks = Only(WM_TIMER);
    ASSERT_EQ(ticks.size(), 100u);
    for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].time, 30 * (i + 1));
        EXPECT_EQ(ticks[i].wParam, 1);
    }
    // The loop slept once per tick (the last one shares the wake-up): no spinning.
    EXPECT_EQ(Host().SleepingWaits() - sleepsBefore, 100u);
    EXPECT_TRUE(KillTimer(w, 1));
    EXPECT_FALSE(KillTimer(w, 1));
}

TEST_F(WindowTest, ALateTimerGivesOneMessageNotABurst) {
    HWND w = FullScreen();
    Drain();
    SetTimer(w, 7, 30, nullptr);
    Host().MoveMouse(1000, 5, 5);
    MSG msg;
    // Waiting for the mouse alone lets thirty ticks go by.
    ASSERT_TRUE(GetMessage(&msg, HWND(), WM_MOUSEMOVE, WM_MOUSEMOVE));
    EXPECT_EQ(Host().Now(), 1000u);
    heard.clear();
    Drain();
    EXPECT_EQ(Only(WM_TIMER).size(), 1u);
    WaitMessage();
    EXPECT_EQ(Host().Now(), 1030u);
}

TEST_F(WindowTest, WaitMessageSleepsUntilInputOrTheNextTimer) {
    HWND w = FullScreen();
    Drain();
    Host().KeyDown(250, 'A', 'a');
    WaitMessage();
    EXPECT_EQ(Host().Now(), 250u);
    Drain();
    SetTimer(w, 1, 400, nullptr);
    Host().KeyDown(2000, 'B', 'b');
    WaitMessage();
    EXPECT_EQ(Host().Now(), 650u);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_TIMER);
}

TEST_F(WindowTest, SentMessagesRunAtOncePostedOnesInOrderThenPaintThenTimers) {
    HWND w = FullScreen();
    Drain();
    SetTimer(w, 1, 10, nullptr);
    Host().KeyDown(10, 'Q', 'q');
    Host().MoveMouse(10, 1, 1);
    WaitMessage();  // to 10 ms: a key and a move arrive, the timer is due
    EXPECT_EQ(Host().Now(), 10u);
    InvalidateRect(w, nullptr, FALSE);
    heard.clear();
    PostMessage(w, WM_USER + 1, 0, 0);
    PostMessage(w, WM_USER + 2, 0, 0);
    SendMessage(w, WM_USER + 3, 0, 0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].message, WM_USER + 3u);
    MSG msg;
    std::vector<UINT> order;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        order.push_back(msg.message);
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    std::vector<UINT> expected{WM_USER + 1, WM_USER + 2, WM_KEYDOWN, WM_CHAR, WM_MOUSEMOVE, WM_PAINT, WM_TIMER};
    EXPECT_EQ(order, expected);
}

TEST_F(WindowTest, PostQuitMessageEndsTheLoopWithItsCodeAfterPostedMessages) {
    HWND w = FullScreen();
    Drain();
    PostMessage(w, WM_USER, 0, 0);
    PostQuitMessage(3);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, HWND(), 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_FALSE(GetMessage(&msg, HWND(), 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
    EXPECT_FALSE(PostMessage(HWND(0x7777), WM_USER, 0, 0));
}

TEST_F(WindowTest, AModalLoopKeepsAnotherWindowsTimerRunning) {
    HWND saver = FullScreen();
    SetTimer(saver, 1, 30, nullptr);
    HWND prompt = Popup(10, 10, 200, 100, WS_POPUP | WS_CAPTION | WS_VISIBLE);
    EnableWindow(saver, FALSE);
    heard.clear();
    Host().KeyDown(1000, VK_RETURN, '\r');
    bool done = false;
    handlers[WM_KEYDOWN] = [&](HWND window, WPARAM vk, LPARAM, LRESULT*) {
        done = window == prompt && vk == VK_RETURN;
        return true;
    };
    MSG msg;
    while (!done && !modal::Terminating()) {
        if (!GetMessage(&msg, HWND(), 0, 0)) break;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    EnableWindow(saver, TRUE);
    EXPECT_TRUE(done);
    size_t ticks = 0;
    for (const Heard& h : Only(WM_TIMER)) ticks += h.window == saver;
    EXPECT_EQ(ticks, 33u);
}

TEST_F(WindowTest, AQuitFromTheHostEndsModalLoopsAndReachesTheMainLoop) {
    FullScreen();
    Drain();
    Host().QuitAt(500);
    MSG msg;
    EXPECT_FALSE(modal::Terminating());
    WaitMessage();
    EXPECT_TRUE(modal::Terminating());
    EXPECT_FALSE(modal::RunOneMessage());  // the quit stays for the main loop
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 0);
}

TEST_F(WindowTest, WaitingForeverWithNothingScriptedQuitsInsteadOfHanging) {
    FullScreen();
    Drain();
    testing::internal::CaptureStderr();
    WaitMessage();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("waiting forever"), std::string::npos);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
}

TEST_F(WindowTest, ATimerWithAProcedureCallsItAndATimerOfNoWindowGetsItsOwnNumber) {
    static int called = 0;
    called = 0;
    UINT first = SetTimer(HWND(), 0, 50, [](HWND, UINT, UINT, DWORD) { ++called; });
    UINT second = SetTimer(HWND(), 0, 50, [](HWND, UINT, UINT, DWORD) { ++called; });
    EXPECT_NE(first, 0);
    EXPECT_NE(first, second);
    KillTimer(HWND(), second);
    Host().MoveMouse(120, 0, 0);
    RunUntil(120);
    EXPECT_EQ(called, 2);
}

TEST_F(WindowTest, TerminationEndsEvenAFilteredGetMessage) {
    HWND w = FullScreen();
    Drain();
    Host().QuitAt(100);
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, w, WM_KEYDOWN, WM_KEYDOWN));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_TRUE(modal::Terminating());
    EXPECT_FALSE(GetMessage(&msg, HWND(), 0, 0));  // the main loop still gets it
}

// The millisecond clock wraps after 49 days; a saver left running that long
// must keep its timer and must not take the clock's last value for "forever".
class ClockWrapTest : public WindowTest {
protected:
    // Waiting until a deadline moves the virtual clock there; the last
    // millisecond, which as a deadline means forever, is reached by taking an
    // event scripted for it. USER looks at the clock after each step, as it
    // does at least once a tick: a clock that jumped by half its range
    // between two looks could not tell forward from back.
    void MoveClockTo(uint32_t ms) {
        host::Event e;
        Host().WaitEvent(&e, ms / 2);
        Look();
        if (ms == UINT32_MAX) {
            Host().WaitEvent(&e, ms - 1);
            Look();
            Host().MoveMouse(ms, 0, 0);
            ASSERT_TRUE(Host().WaitEvent(&e, 0));
        } else {
            Host().WaitEvent(&e, ms);
        }
        Look();
        ASSERT_EQ(Host().Now(), ms);
    }
    void Look() {
        MSG msg;
        PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE);
    }
};

TEST_F(ClockWrapTest, ATimerDueAtTheClocksLastMillisecondTicksOnAcrossTheWrap) {
    HWND w = FullScreen();
    Drain();
    MoveClockTo(0xFFFFFFFFu - 30);
    ASSERT_EQ(SetTimer(w, 1, 30, nullptr), 1);
    uint32_t sleepsBefore = Host().SleepingWaits();
    MSG msg;
    std::vector<uint32_t> ticks;
    while (ticks.size() < 3 && GetMessage(&msg, HWND(), 0, 0)) {
        if (msg.message == WM_TIMER) ticks.push_back(Host().Now());
    }
    // The first tick comes a millisecond late, on the far side of the wrap.
    EXPECT_EQ(ticks, (std::vector<uint32_t>{0u, 29u, 59u}));
    EXPECT_LE(Host().SleepingWaits() - sleepsBefore, 3u);
    EXPECT_FALSE(modal::Terminating());
}

TEST_F(ClockWrapTest, AtTheClocksLastMillisecondAPollIsNoWaitForever) {
    HWND w = FullScreen();
    Drain();
    MoveClockTo(0xFFFFFFFFu);
    PostMessage(w, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, HWND(), 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_FALSE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
    EXPECT_FALSE(modal::Terminating());
}

// Waiting for one window's messages while another window's timer is due:
// only what the filter can take sets the deadline, so the wait sleeps
// instead of polling with the clock standing still.
TEST_F(WindowTest, AFilteredGetMessageSleepsThroughAnotherWindowsDueTimer) {
    HWND saver = FullScreen();
    HWND prompt = Popup(10, 10, 100, 50);
    Drain();
    SetTimer(saver, 1, 30, nullptr);
    SetTimer(prompt, 2, 500, nullptr);
    uint32_t start = Host().Now();
    uint32_t sleepsBefore = Host().SleepingWaits();
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, prompt, 0, 0));
    EXPECT_EQ(msg.hwnd, prompt);
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(Host().Now(), start + 500);
    EXPECT_LE(Host().SleepingWaits() - sleepsBefore, 2u);
    EXPECT_FALSE(modal::Terminating());

    // A filter no timer matches waits for input alone.
    Host().KeyDown(start + 2000, 'A', 'a');
    SetFocus(prompt);
    ASSERT_TRUE(GetMessage(&msg, prompt, WM_KEYDOWN, WM_KEYDOWN));
    EXPECT_EQ(Host().Now(), start + 2000);
    EXPECT_FALSE(modal::Terminating());
}

namespace {

// Counts what the message loop asks of the host.
class CountingHost : public host::HeadlessHost {
public:
    bool WaitEvent(host::Event* event, uint32_t deadlineMs) override {
        ++waits;
        return HeadlessHost::WaitEvent(event, deadlineMs);
    }
    uint32_t Now() override {
        ++reads;
        return HeadlessHost::Now();
    }
    int waits = 0;
    int reads = 0;
};

int ticksHeard = 0;

}  // namespace

// A tick with nothing else to do costs the host one look for input after
// it, one wait before the next, and one reading of its clock: the wait that
// timed out stands for the look before it, and for the clock at its deadline.
TEST(IdleTickTest, ATickAsksTheHostOnceBesideItsWaitAndReadsItsClockOnce) {
    ResetWindowSystem();
    CountingHost h;
    host::Install(&h);
    ticksHeard = 0;
    ASSERT_NE(SetTimer(HWND(), 0, 30, [](HWND, UINT, UINT, DWORD) { ++ticksHeard; }), 0u);
    int waits = 0, reads = 0;
    MSG msg;
    while (ticksHeard < 110) {
        if (ticksHeard == 10 && waits == 0) {
            waits = h.waits;
            reads = h.reads;
        }
        if (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
            DispatchMessage(&msg);
        } else {
            WaitMessage();
        }
    }
    EXPECT_EQ(h.waits - waits, 200) << "one poll and one wait a tick";
    EXPECT_EQ(h.reads - reads, 100) << "one reading of the clock a tick";
    EXPECT_EQ(h.Now(), 110u * 30u);
    ResetWindowSystem();
    host::Install(nullptr);
}
