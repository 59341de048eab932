// MessageBox: a real modal box, centred on the surface above every window,
// closed by Enter or Esc; one line on standard error without a display.
#include "tests/dialogs/dialog_fixture.h"

#include <string>

namespace {

// What WatchingProc found: the box's rectangle on the screen and its counts of pure red and pure
// black pixels. The seen flag keeps later ticks from counting again.
struct BoxSeen {
    RECT rect{};
    int redPixels = 0;
    int darkPixels = 0;
    bool seen = false;
};
BoxSeen boxSeen;

// Looks at the box from another window's timer while the box is open.
LRESULT WatchingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && !boxSeen.seen) {
        // MessageBox doesn't return until the box closes, so the box is examined from a timer that
        // its message loop dispatches. The active window may be null or the watcher itself; any
        // other is taken for the box.
        HWND box = GetActiveWindow();
        if (box && box != window) {
            boxSeen.seen = true;
            GetWindowRect(box, &boxSeen.rect);
            for (int y = boxSeen.rect.top; y < boxSeen.rect.bottom; ++y) {
                for (int x = boxSeen.rect.left; x < boxSeen.rect.right; ++x) {
                    const uint32_t p = DialogTest::current->Host().Pixel(x, y);
                    boxSeen.redPixels += p == 0xFF0000;
                    boxSeen.darkPixels += p == 0x000000;
                }
            }
        }
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The window fills the 640 by 480 area the box must appear above, and its timer fires every 30.
// Clearing boxSeen lets WatchingProc record the next box.
HWND MakeWatcher() {
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = WatchingProc;
    windowClass.lpszClassName = "Watcher";
    RegisterClass(&windowClass);
    HWND window = CreateWindow("Watcher", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(), HINSTANCE(),
                               nullptr);
    SetTimer(window, 1, 30, nullptr);
    boxSeen = BoxSeen{};
    return window;
}

TEST_F(DialogTest, TheHostHearsOfTheBoxAndEnterClosesIt) {
    MakeWatcher();
    EXPECT_EQ(MessageBox(HWND(), "I can't save your settings!", "Tindo Clock Screensaver", MB_ICONERROR), IDOK);
    // Must hold before entry 0 is read.
    ASSERT_EQ(Host().Messages().size(), 1u);
    EXPECT_EQ(Host().Messages()[0].caption, "Tindo Clock Screensaver");
    EXPECT_EQ(Host().Messages()[0].text, "I can't save your settings!");
}

struct BoxCase {
    const char* name;
    UINT style;
    uint16_t key;
    // Whether the style shows the error icon, and so whether red pixels are expected.
    bool icon;
};

class MessageBoxTest : public DialogTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTest, ACentredBoxAboveTheWindowClosesWithTheKey) {
    const BoxCase& c = GetParam();
    MakeWatcher();
    // The box has to stay open until the key at 500, which leaves the timer of 30 about sixteen
    // chances to look at it.
    Host().SetAutoCloseMessageBoxes(false);
    Host().Key(Host().Now() + 500, c.key, c.key == VK_RETURN ? '\r' : '\x1b');

    EXPECT_EQ(MessageBox(HWND(), "A rather long text that has to be wrapped onto more than one line of the box, "
                                 "because it is wider than the screen allows a message box to be.",
                         "Caption", c.style),
              IDOK);

    // Without a look at the box the rectangle is empty and the checks below would mean nothing.
    ASSERT_TRUE(boxSeen.seen);
    const RECT& r = boxSeen.rect;
    // The sum of two opposite edges is twice the centre, so a centred box gives 640 and 480. An
    // odd size can't be centred exactly: edges at 169 and 470 add up to 639, hence the tolerance
    // of 1.
    EXPECT_LE(std::abs((r.left + r.right) - 640), 1);
    EXPECT_LE(std::abs((r.top + r.bottom) - 480), 1);
    EXPECT_LT(r.right - r.left, 640);
    EXPECT_GT(boxSeen.darkPixels, 100);  // text, frame and button
    // Checked both ways: more than 100 red pixels with the error icon, no more than that without
    // it.
    EXPECT_EQ(boxSeen.redPixels > 100, c.icon);
}

INSTANTIATE_TEST_SUITE_P(Styles, MessageBoxTest,
                         ::testing::Values(BoxCase{"ErrorIconEnter", MB_ICONERROR, VK_RETURN, true},
                                           BoxCase{"PlainEsc", MB_OK, VK_ESCAPE, false}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// Caption and text are joined by a colon and a space. This text brings its own line end and gets
// no second one; the next has none and gets one. The answer is still IDOK, so callers go on as if
// the box had been closed.
TEST_F(DialogTest, WithoutADisplayTheBoxIsALineOnStandardError) {
    Host().SetConnectFails(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBox(HWND(), "cannot open log : 5\n", "Tindo", MB_ICONERROR), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Tindo: cannot open log : 5\n");
    EXPECT_TRUE(Host().Messages().empty()) << "no box opened";

    // The program's texts are Windows ANSI; the line speaks UTF-8.
    testing::internal::CaptureStderr();
    // The bytes are Windows-1252: 0x93 is a left double quote, in UTF-8 E2 80 9C, and 0xE7 becomes
    // C3 A7. The literals are split because a hex escape would otherwise take in a following F, a
    // or f as another digit.
    EXPECT_EQ(MessageBox(HWND(), "Je ne peux pas trouver \x93" "Fran\xE7" "ais\x94", "Pr\xE9" "f\xE9rences", MB_OK), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Pr\xC3\xA9" "f\xC3\xA9rences: Je ne peux pas trouver \xE2\x80\x9C" "Fran\xC3\xA7" "ais\xE2\x80\x9D\n");
}

}  // namespace
