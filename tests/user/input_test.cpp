/*
 * Scripts keys, clicks and focus changes into the headless host, pumps them through the message
 * loop with Drain or RunUntil, and checks which window heard which message. What the windows hear
 * gathers in heard, which Only filters by message; tests clear it just before the input under test
 * so that messages from setting up don't count. An entry in handlers sees a message first:
 * returning true ends its handling there, false lets it go on to the usual one. Later tests use
 * that to move the focus, capture or windows while input is still waiting.
 */
#include "tests/user/test_window.h"
#include "win16/user/modal.h"

namespace {

// One key press and what must be heard for it. A ch of 0 stands for a key without a character; the
// release message is not kept here, since the test derives it from the press.
struct KeyCase {
    const char* name;
    uint16_t vk;
    char ch;
    uint8_t modifiers;
    UINT message;     // what the window hears for the press
    UINT charMessage; // WM_CHAR, WM_SYSCHAR or 0 for none
};

std::vector<KeyCase> KeyCases() {
    std::vector<KeyCase> cases = {
        {"A", 'A', 'a', 0, WM_KEYDOWN, WM_CHAR},
        {"Z", 'Z', 'z', 0, WM_KEYDOWN, WM_CHAR},
        {"shifted Q", 'Q', 'Q', host::ModShift, WM_KEYDOWN, WM_CHAR},
        {"0", '0', '0', 0, WM_KEYDOWN, WM_CHAR},
        {"9", '9', '9', 0, WM_KEYDOWN, WM_CHAR},
        {"Left", VK_LEFT, 0, 0, WM_KEYDOWN, 0},
        {"Up", VK_UP, 0, 0, WM_KEYDOWN, 0},
        {"Right", VK_RIGHT, 0, 0, WM_KEYDOWN, 0},
        {"Down", VK_DOWN, 0, 0, WM_KEYDOWN, 0},
        {"keypad +", VK_ADD, '+', 0, WM_KEYDOWN, WM_CHAR},
        {"keypad -", VK_SUBTRACT, '-', 0, WM_KEYDOWN, WM_CHAR},
        {"Shift", VK_SHIFT, 0, host::ModShift, WM_KEYDOWN, 0},
        {"Ctrl", VK_CONTROL, 0, host::ModCtrl, WM_KEYDOWN, 0},
        {"Alt", VK_MENU, 0, host::ModAlt, WM_SYSKEYDOWN, 0},
        {"Esc", VK_ESCAPE, 0x1B, 0, WM_KEYDOWN, WM_CHAR},
        {"Enter", VK_RETURN, '\r', 0, WM_KEYDOWN, WM_CHAR},
        {"Tab", VK_TAB, '\t', 0, WM_KEYDOWN, WM_CHAR},
        {"Space", VK_SPACE, ' ', 0, WM_KEYDOWN, WM_CHAR},
        {"Backspace", VK_BACK, '\b', 0, WM_KEYDOWN, WM_CHAR},
        {"Delete", VK_DELETE, 0, 0, WM_KEYDOWN, 0},
        {"Home", VK_HOME, 0, 0, WM_KEYDOWN, 0},
        {"End", VK_END, 0, 0, WM_KEYDOWN, 0},
        {"F10", VK_F10, 0, 0, WM_SYSKEYDOWN, 0},
        {"Alt+X", 'X', 'x', host::ModAlt, WM_SYSKEYDOWN, WM_SYSCHAR},
        {"Alt+F4", VK_F4, 0, host::ModAlt, WM_SYSKEYDOWN, 0},
    };
    // F1 to F24 without F10, which stands in the table above because its press is a WM_SYSKEYDOWN
    // even without Alt.
    for (uint16_t f = 0; f < 24; ++f) {
        if (VK_F1 + f == VK_F10) continue;
        // The sum is an int, which braces refuse to narrow to uint16_t without the cast.
        cases.push_back({"F-key", static_cast<uint16_t>(VK_F1 + f), 0, 0, WM_KEYDOWN, 0});
    }
    return cases;
}

}  // namespace

TEST_F(WindowTest, KeysReachTheFocusWithTheirCodesAndMessages) {
    HWND w = FullScreen();
    Drain();
    handlers[WM_SYSCOMMAND] = [](HWND, WPARAM, LPARAM, LRESULT*) { return true; };  // Alt+F4 must not close
    for (const KeyCase& k : KeyCases()) {
        SCOPED_TRACE(k.name);
        heard.clear();
        Host().Key(Host().Now(), k.vk, k.ch, k.modifiers);
        Drain();
        std::vector<Heard> keys;
        for (const Heard& h : heard) {
            // The range spans presses, releases and characters, plain and system alike, and leaves
            // out what else a key sets off, such as the WM_SYSCOMMAND of Alt+F4.
            if (h.message >= WM_KEYDOWN && h.message <= WM_SYSCHAR) keys.push_back(h);
        }
        ASSERT_GE(keys.size(), 2u);
        EXPECT_EQ(keys[0].window, w);
        EXPECT_EQ(keys[0].message, k.message);
        EXPECT_EQ(keys[0].wParam, k.vk);
        // Bit 29 tells whether Alt was down. It follows the modifiers and not the message: F10
        // comes as WM_SYSKEYDOWN with the bit clear.
        EXPECT_EQ((keys[0].lParam >> 29) & 1, (k.modifiers & host::ModAlt) ? 1 : 0);
        // Index of the release: Left gives press and release, so 1; A gives press, WM_CHAR and
        // release, so 2.
        size_t next = 1;
        if (k.charMessage) {
            EXPECT_EQ(keys[1].message, k.charMessage);
            EXPECT_EQ(keys[1].wParam, static_cast<unsigned char>(k.ch));
            next = 2;
        }
        ASSERT_GT(keys.size(), next);
        EXPECT_EQ(keys[next].message, k.message == WM_SYSKEYDOWN ? WM_SYSKEYUP : WM_KEYUP);
        EXPECT_EQ(keys[next].wParam, k.vk);
    }
}

TEST_F(WindowTest, AltF4OnTheDefaultProcedureClosesTheWindow) {
    HWND w = FullScreen();
    Drain();
    heard.clear();
    // No handler is set here, so the key runs down the whole default chain: the system key becomes
    // SC_CLOSE, that becomes WM_CLOSE, and that destroys the window.
    Host().Key(0, VK_F4, 0, host::ModAlt);
    Drain();
    EXPECT_FALSE(IsWindow(w));
    std::vector<UINT> m;
    for (const Heard& h : heard) {
        if (h.message == WM_SYSCOMMAND || h.message == WM_CLOSE || h.message == WM_DESTROY) m.push_back(h.message);
    }
    EXPECT_EQ(m, (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
    EXPECT_EQ(Only(WM_SYSCOMMAND).at(0).wParam, SC_CLOSE);
}

TEST_F(WindowTest, LosingAndRegainingTheHostFocusSendsTheActivationMessages) {
    HWND w = FullScreen();
    Drain();
    heard.clear();
    Host().LoseFocus(5);
    Host().GainFocus(9);
    RunUntil(10);
    std::vector<std::pair<UINT, WPARAM>> got;
    for (const Heard& h : heard) {
        if (h.window == w && (h.message == WM_NCACTIVATE || h.message == WM_ACTIVATE || h.message == WM_ACTIVATEAPP)) {
            got.emplace_back(h.message, h.wParam);
        }
    }
    // Gaining is not losing in reverse: WM_ACTIVATEAPP comes last when the focus goes but first
    // when it returns, while WM_NCACTIVATE precedes WM_ACTIVATE both times.
    std::vector<std::pair<UINT, WPARAM>> expected{
        {WM_NCACTIVATE, 0}, {WM_ACTIVATE, WA_INACTIVE}, {WM_ACTIVATEAPP, 0},
        {WM_ACTIVATEAPP, 1}, {WM_NCACTIVATE, 1},        {WM_ACTIVATE, WA_ACTIVE},
    };
    EXPECT_EQ(got, expected);
    EXPECT_EQ(GetActiveWindow(), w);
}

TEST_F(WindowTest, MouseMessagesGoToTheWindowUnderThePointerInClientCoordinates) {
    FullScreen();
    HWND small = Popup(100, 100, 50, 50);
    Drain();
    heard.clear();
    Host().MoveMouse(1, 120, 130);
    // Button 2 is the right one. The press lies outside the small window and moves the pointer to
    // (10, 10) without a second WM_MOUSEMOVE.
    Host().Press(2, 10, 10, 2);
    Host().Release(3, 10, 10, 2);
    RunUntil(4);
    std::vector<Heard> moves = Only(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].window, small);
    // Screen (120, 130) less the window's corner at (100, 100) is (20, 30).
    EXPECT_EQ(LOWORD(moves[0].lParam), 20);
    EXPECT_EQ(HIWORD(moves[0].lParam), 30);
    ASSERT_EQ(Only(WM_RBUTTONDOWN).size(), 1u);
    EXPECT_NE(Only(WM_RBUTTONDOWN)[0].window, small);
    EXPECT_EQ(Only(WM_RBUTTONDOWN)[0].wParam & MK_RBUTTON, MK_RBUTTON);
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 10);
    EXPECT_FALSE(Only(WM_SETCURSOR).empty());
}

TEST_F(WindowTest, TheSecondClickOfAQuickPairIsADoubleClickForClassesThatAskForIt) {
    FullScreen();
    Drain();
    heard.clear();
    // The presses at 10 and 200 make a pair, one pixel of drift allowed. The one at 300 is just as
    // close but starts afresh, because a double click uses up its pair: two plain presses, one
    // double. Button 3, the middle one, then pairs up on its own.
    Host().Click(10, 50, 50);
    Host().Click(200, 51, 50);
    Host().Click(300, 51, 50);
    Host().Click(900, 51, 50, 3);
    Host().Click(1000, 51, 50, 3);
    RunUntil(1001);
    EXPECT_EQ(Only(WM_LBUTTONDOWN).size(), 2u);
    EXPECT_EQ(Only(WM_LBUTTONDBLCLK).size(), 1u);
    EXPECT_EQ(Only(WM_MBUTTONDOWN).size(), 1u);
    EXPECT_EQ(Only(WM_MBUTTONDBLCLK).size(), 1u);

    // The style stays 0, without CS_DBLCLKS, so both presses of a quick pair must arrive as plain
    // ones.
    WNDCLASS c{};
    c.lpfnWndProc = &Proc;
    c.lpszClassName = "NoDoubles";
    RegisterClass(&c);
    HWND plain = CreateWindow("NoDoubles", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(), HINSTANCE(1), nullptr);
    Drain();
    heard.clear();
    Host().Click(2000, 5, 5);
    Host().Click(2100, 5, 5);
    RunUntil(2101);
    EXPECT_EQ(Only(WM_LBUTTONDOWN).size(), 2u);
    EXPECT_TRUE(Only(WM_LBUTTONDBLCLK).empty());
    EXPECT_EQ(Only(WM_LBUTTONDOWN)[0].window, plain);
}

TEST_F(WindowTest, DisabledAndSystemModalBlockedWindowsGetNoInput) {
    HWND saver = FullScreen();
    Drain();
    EnableWindow(saver, FALSE);
    EXPECT_EQ(Only(WM_ENABLE).back().wParam, FALSE);
    heard.clear();
    Host().Click(1, 300, 300);
    Host().MoveMouse(2, 310, 300);
    RunUntil(3);
    EXPECT_TRUE(Only(WM_LBUTTONDOWN).empty());
    EXPECT_TRUE(Only(WM_MOUSEMOVE).empty());
    EnableWindow(saver, TRUE);

    HWND prompt = Popup(0, 0, 200, 100);
    modal::SetSystemModalWindow(prompt);
    SetFocus(prompt);
    Drain();
    heard.clear();
    Host().Click(10, 300, 300);     // over the saver
    Host().Click(11, 50, 50);       // over the prompt
    RunUntil(12);
    std::vector<Heard> clicks = Only(WM_LBUTTONDOWN);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].window, prompt);
    // Destroying the prompt must itself end the system-modal state; nothing here resets it.
    DestroyWindow(prompt);
    EXPECT_FALSE(modal::SystemModalWindow());
}

TEST_F(WindowTest, FocusMovesWithKillAndSetFocusAndChildrenGetKeys) {
    HWND parent = FullScreen();
    HWND a = Popup(10, 10, 20, 20, WS_CHILD | WS_VISIBLE, parent);
    HWND b = Popup(40, 10, 20, 20, WS_CHILD | WS_VISIBLE, parent);
    Drain();
    heard.clear();
    // SetFocus sends its messages before it returns, so the list is complete without running the
    // loop. The loser hears of the change before the winner.
    SetFocus(a);
    SetFocus(b);
    std::vector<std::pair<HWND, UINT>> got;
    for (const Heard& h : heard) got.emplace_back(h.window, h.message);
    std::vector<std::pair<HWND, UINT>> expected{
        {parent, WM_KILLFOCUS}, {a, WM_SETFOCUS}, {a, WM_KILLFOCUS}, {b, WM_SETFOCUS}};
    EXPECT_EQ(got, expected);
    heard.clear();
    Host().Key(0, 'A', 'a');
    Drain();
    EXPECT_EQ(Only(WM_KEYDOWN).at(0).window, b);
    EXPECT_EQ(Only(WM_CHAR).at(0).window, b);
    // Activating a control gives it the focus.
    SetActiveWindow(a);
    EXPECT_EQ(GetFocus(), a);
    // A child can hold the focus but is not the active window; its top-level parent is.
    EXPECT_EQ(GetActiveWindow(), parent);
}

TEST_F(WindowTest, ACapturedMouseReportsToTheCapturingWindow) {
    HWND parent = FullScreen();
    HWND button = Popup(10, 10, 20, 20, WS_CHILD | WS_VISIBLE, parent);
    Drain();
    SetCapture(button);
    heard.clear();
    Host().Release(1, 300, 200);
    RunUntil(2);
    ASSERT_EQ(Only(WM_LBUTTONUP).size(), 1u);
    EXPECT_EQ(Only(WM_LBUTTONUP)[0].window, button);
    // Far outside the button, yet counted from its corner: 300 - 10 = 290. The word is read as
    // signed because a captured mouse may also be left of the window, at a negative position.
    EXPECT_EQ(static_cast<int16_t>(LOWORD(Only(WM_LBUTTONUP)[0].lParam)), 290);
    ReleaseCapture();
    EXPECT_FALSE(GetCapture());
}

TEST_F(WindowTest, ATransparentChildLetsTheMouseThroughToTheOneBeneath) {
    HWND parent = FullScreen();
    HWND group = Popup(0, 0, 200, 200, WS_CHILD | WS_VISIBLE, parent);
    HWND inner = Popup(20, 20, 40, 40, WS_CHILD | WS_VISIBLE, parent);
    // Both children contain (30, 30). HTTRANSPARENT from the group makes the search go on to the
    // next window there; for other windows, false leaves the usual hit test in place.
    handlers[WM_NCHITTEST] = [group](HWND window, WPARAM, LPARAM, LRESULT* r) {
        if (window != group) return false;
        *r = HTTRANSPARENT;
        return true;
    };
    Drain();
    heard.clear();
    Host().Click(1, 30, 30);
    RunUntil(2);
    EXPECT_EQ(Only(WM_LBUTTONDOWN).at(0).window, inner);
}

// Input typed or clicked ahead waits in the queue as it came from the host:
// its window is the one with the focus, the capture or under the pointer
// when the program takes it, as the handling of earlier input left them.
struct TypeAheadCase {
    const char* name;
    // Scripts two input events at the same moment; the first one's handler
    // changes where input goes.
    std::function<void(host::HeadlessHost&)> script;
    UINT first, second;  // the messages the two events make
};

// The messages of a case also tell the test's handler what to change: the focus for two keys, the
// capture for press and release, a window's place for press and move.
std::vector<TypeAheadCase> TypeAheadCases() {
    return {
        {"a key after the focus moves", [](host::HeadlessHost& h) { h.KeyDown(5, 'A', 'a'); h.KeyDown(5, 'B', 'b'); },
         WM_KEYDOWN, WM_KEYDOWN},
        {"a click after the capture is set",
         [](host::HeadlessHost& h) { h.Press(5, 20, 20); h.Release(5, 20, 20); }, WM_LBUTTONDOWN, WM_LBUTTONUP},
        {"a move after a window shows under the pointer",
         [](host::HeadlessHost& h) { h.Press(5, 20, 20); h.MoveMouse(5, 25, 25); }, WM_LBUTTONDOWN, WM_MOUSEMOVE},
    };
}

TEST_F(WindowTest, TypeAheadGoesWhereInputGoesWhenItIsTaken) {
    for (const TypeAheadCase& c : TypeAheadCases()) {
        SCOPED_TRACE(c.name);
        HWND under = FullScreen();
        // Made without WS_VISIBLE and away from the scripted points, so the pointer can't find it
        // until the handler shows it at the origin, over (25, 25).
        HWND other = Popup(300, 300, 100, 100, WS_POPUP);
        SetFocus(under);
        Drain();
        heard.clear();
        handlers[c.first] = [&, first = c.first](HWND window, WPARAM, LPARAM, LRESULT*) {
            // When both events are key presses, the second comes through this handler too, for the
            // other window, and must pass untouched.
            if (window != under) return false;
            if (first == WM_KEYDOWN) SetFocus(other);
            if (first == WM_LBUTTONDOWN && c.second == WM_LBUTTONUP) SetCapture(other);
            if (c.second == WM_MOUSEMOVE) SetWindowPos(other, HWND_TOP, 0, 0, 100, 100, SWP_SHOWWINDOW);
            return true;
        };
        c.script(Host());
        RunUntil(Host().Now() + 10);
        std::vector<Heard> seconds = Only(c.second);
        // Two keys make the same message twice, so the count is 2 and the last entry is the second
        // event's.
        ASSERT_EQ(Only(c.first).size(), c.second == c.first ? 2u : 1u);
        ASSERT_FALSE(seconds.empty());
        EXPECT_EQ(seconds.back().window, other);
        // The handler refers to this pass's windows, so it goes before they are destroyed and the
        // next pass makes new ones.
        handlers.clear();
        ReleaseCapture();
        DestroyWindow(other);
        DestroyWindow(under);
    }
}

// A window that takes the capture, or becomes the system-modal window, while
// it is destroyed takes neither with it: afterwards the mouse reaches the
// window under the pointer again.
struct DyingHoldCase {
    // One kind of hold on input: take gives it to a window, held returns the window that has it,
    // or a null one.
    const char* name;
    std::function<void(HWND)> take;
    std::function<HWND()> held;
};

TEST_F(WindowTest, AWindowDestroyedWhileItTakesTheCaptureOrTheSystemModalStateLeavesNeither) {
    std::vector<DyingHoldCase> cases = {
        {"capture", [](HWND w) { SetCapture(w); }, [] { return GetCapture(); }},
        {"system-modal", [](HWND w) { modal::SetSystemModalWindow(w); }, [] { return modal::SystemModalWindow(); }},
    };
    // WM_NCDESTROY is the last message a window hears. A hold taken there comes after anything
    // released around WM_DESTROY, so both moments are tried.
    for (UINT when : {UINT(WM_DESTROY), UINT(WM_NCDESTROY)}) {
        for (const DyingHoldCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (when == WM_DESTROY ? " at WM_DESTROY" : " at WM_NCDESTROY"));
            HWND under = FullScreen();
            HWND dying = Popup(300, 300, 50, 50);
            Drain();
            handlers[when] = [&, dying](HWND window, WPARAM, LPARAM, LRESULT*) {
                if (window == dying) c.take(dying);
                // False lets the destruction run its normal course after the hold is taken.
                return false;
            };
            DestroyWindow(dying);
            handlers.clear();
            EXPECT_FALSE(c.held());
            heard.clear();
            // The click lies in the window beneath, away from where the destroyed one stood; a
            // capture left behind would keep it from arriving there.
            Host().Click(Host().Now() + 1, 20, 20);
            RunUntil(Host().Now() + 5);
            std::vector<Heard> clicks = Only(WM_LBUTTONDOWN);
            EXPECT_EQ(clicks.size(), 1u);
            // The count above is an EXPECT, so a failure still reaches the cleanup below; the
            // first click may then not exist and is looked at only if it does.
            if (!clicks.empty()) {
                EXPECT_EQ(clicks[0].window, under);
            }
            // Both holds are dropped even after a failure, so that one case can't spoil the next.
            ReleaseCapture();
            modal::SetSystemModalWindow(HWND());
            DestroyWindow(under);
        }
    }
}
