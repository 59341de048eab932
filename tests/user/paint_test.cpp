/*
 * Checks painting, window order, the pointer and the input grab by making ordinary window calls
 * and reading the result from the headless host's pixels and records. Most tests open windows, let
 * Drain finish the first paints, change one thing, then Drain again before looking at
 * Host().Pixel. The colour a window paints is looked up in paintColour by handle value when
 * WM_PAINT arrives, so it must be set before the Drain that should show it. Tests that depend on
 * timers or host events use RunUntil, because Drain leaves the virtual clock where it is.
 */
#include "tests/user/test_window.h"

namespace {

// Red sits in the high byte, unlike in a COLORREF. FillBox takes this form and Pixel returns it,
// so the tests compare the two directly.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;

}  // namespace

TEST_F(WindowTest, APaintIsClippedToTheUpdateRegion) {
    HWND w = FullScreen();
    Drain();  // the first paint, left to DefWindowProc
    RECT part{100, 100, 200, 150};
    InvalidateRect(w, &part, FALSE);
    // Setting the colour after InvalidateRect is early enough, since the paint waits until Drain
    // fetches it.
    paintColour[w.value] = kRed;
    // Forgets what the first paint flushed, so the count below covers this paint alone.
    Host().Flushed().clear();
    Drain();
    EXPECT_EQ(Host().Pixel(100, 100), kRed);
    // Right and bottom edges are exclusive: the rectangle from (100, 100) to (200, 150) ends at
    // pixel (199, 149). Proc fills the whole client area, so the zeros around it come from the
    // clipping of the DC that BeginPaint returns.
    EXPECT_EQ(Host().Pixel(199, 149), kRed);
    EXPECT_EQ(Host().Pixel(99, 100), 0u);
    EXPECT_EQ(Host().Pixel(200, 100), 0u);
    EXPECT_EQ(Host().Pixel(150, 150), 0u);
    // Only the changed rectangle reaches the display.
    ASSERT_EQ(Host().Flushed().size(), 1u);
    EXPECT_EQ(Host().Flushed()[0].x, 100);
    EXPECT_EQ(Host().Flushed()[0].width, 100);
    EXPECT_EQ(Host().Flushed()[0].height, 50);
}

TEST_F(WindowTest, BeginPaintReportsTheUpdateBoundsAndValidates) {
    HWND w = FullScreen();
    Drain();
    RECT a{10, 10, 20, 20}, b{50, 40, 60, 45};
    InvalidateRect(w, &a, TRUE);
    // The FALSE here does not cancel the erase asked for with the first rectangle, and both
    // requests together lead to a single WM_ERASEBKGND.
    InvalidateRect(w, &b, FALSE);
    PAINTSTRUCT ps;
    heard.clear();
    BeginPaint(w, &ps);
    EXPECT_EQ(Only(WM_ERASEBKGND).size(), 1u);
    // rcPaint is the smallest rectangle around both parts: left min(10, 50) = 10, top min(10, 40)
    // = 10, right max(20, 60) = 60, bottom max(20, 45) = 45.
    EXPECT_EQ(ps.rcPaint.left, 10);
    EXPECT_EQ(ps.rcPaint.top, 10);
    EXPECT_EQ(ps.rcPaint.right, 60);
    EXPECT_EQ(ps.rcPaint.bottom, 45);
    EndPaint(w, &ps);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, HWND(), WM_PAINT, WM_PAINT, PM_REMOVE));
}

TEST_F(WindowTest, DrawingOnAWindowDcStaysOutOfTheWindowsAboveIt) {
    HWND saver = FullScreen();
    HWND box = Popup(100, 100, 50, 50);
    paintColour[box.value] = kBlue;
    Drain();
    HDC dc = GetDC(saver);
    // The fill asks for all 640 x 480 pixels, the popup's included. The popup covers 100 to 149 in
    // both directions, and those pixels must keep their blue.
    gdi::FillBox(dc, gdi::Box{0, 0, 640, 480}, kRed);
    ReleaseDC(saver, dc);
    EXPECT_EQ(Host().Pixel(99, 99), kRed);
    EXPECT_EQ(Host().Pixel(100, 100), kBlue);
    EXPECT_EQ(Host().Pixel(149, 149), kBlue);
    EXPECT_EQ(Host().Pixel(150, 150), kRed);
}

TEST_F(WindowTest, DestroyingAWindowInvalidatesWhatItUncovered) {
    HWND saver = FullScreen();
    HWND box = Popup(100, 100, 50, 40);
    paintColour[box.value] = kBlue;
    Drain();
    heard.clear();
    DestroyWindow(box);
    paintColour[saver.value] = kGreen;
    PAINTSTRUCT ps;
    MSG msg;
    // PM_NOREMOVE only looks at the message, and the test then calls BeginPaint itself. Proc is
    // not run for this paint, so the green first shows when hiding the second popup uncovers (15,
    // 15).
    ASSERT_TRUE(PeekMessage(&msg, HWND(), WM_PAINT, WM_PAINT, PM_NOREMOVE));
    EXPECT_EQ(msg.hwnd, saver);
    BeginPaint(saver, &ps);
    // The saver's client area starts at the screen's corner, so client and screen coordinates
    // agree: 100 + 50 = 150 and 100 + 40 = 140.
    EXPECT_EQ(ps.rcPaint.left, 100);
    EXPECT_EQ(ps.rcPaint.top, 100);
    EXPECT_EQ(ps.rcPaint.right, 150);
    EXPECT_EQ(ps.rcPaint.bottom, 140);
    EndPaint(saver, &ps);
    // Hiding works the same way, and showing again repaints the window.
    HWND again = Popup(10, 10, 20, 20);
    paintColour[again.value] = kBlue;
    Drain();
    EXPECT_EQ(Host().Pixel(15, 15), kBlue);
    ShowWindow(again, SW_HIDE);
    Drain();
    EXPECT_EQ(Host().Pixel(15, 15), kGreen);
    ShowWindow(again, SW_SHOW);
    Drain();
    EXPECT_EQ(Host().Pixel(15, 15), kBlue);
}

TEST_F(WindowTest, TopMostWindowsStayAboveAndOwnedWindowsAboveTheirOwners) {
    HWND saver = FullScreen();
    // With SWP_NOSIZE and SWP_NOMOVE the four numbers are ignored; the call only changes the
    // saver's place in the window order.
    SetWindowPos(saver, HWND_TOPMOST, 0, 0, 640, 480, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    HWND plain = Popup(10, 10, 20, 20);
    HWND owned = Popup(10, 10, 20, 20, WS_POPUP | WS_VISIBLE, saver);
    paintColour[saver.value] = kRed;
    paintColour[plain.value] = kBlue;
    paintColour[owned.value] = kGreen;
    InvalidateRect(HWND(), nullptr, TRUE);
    Drain();
    // From top to bottom the order is owned, saver, plain. The plain popup stays lowest although
    // it was created after the saver, and the owned one rises above its topmost owner.
    EXPECT_EQ(GetWindow(saver, GW_HWNDFIRST), owned);
    EXPECT_EQ(GetWindow(saver, GW_HWNDLAST), plain);
    EXPECT_EQ(Host().Pixel(15, 15), kGreen);
    DestroyWindow(owned);
    Drain();
    // Both popups lay over (15, 15). With the owned one gone the red of the saver shows, not the
    // blue of the plain one beneath it.
    EXPECT_EQ(Host().Pixel(15, 15), kRed);
}

TEST_F(WindowTest, UncoveredDesktopTurnsBlackAndMovingRepaintsTheWindow) {
    HWND w = Popup(0, 0, 640, 480);
    paintColour[w.value] = kRed;
    Drain();
    MoveWindow(w, 100, 0, 540, 480, TRUE);
    Drain();
    // The window now spans columns 100 to 639, which leaves columns 0 to 99 to the desktop.
    EXPECT_EQ(Host().Pixel(50, 50), 0u);
    EXPECT_EQ(Host().Pixel(150, 50), kRed);
    // back() takes the latest message, since creating the window already sent a WM_SIZE of its
    // own.
    EXPECT_EQ(Only(WM_MOVE).back().lParam, MAKELPARAM(100, 0));
    EXPECT_EQ(Only(WM_SIZE).back().lParam, MAKELPARAM(540, 480));
}

TEST_F(WindowTest, CaptionedWindowsDrawAFrameAndAnActiveCaption) {
    FullScreen();
    HWND dialog = Popup(100, 100, 200, 120, WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE);
    Drain();
    EXPECT_EQ(Host().Pixel(100, 100), 0x000000u);   // outer line
    EXPECT_EQ(Host().Pixel(101, 150), 0x000080u);   // frame band of the active window
    EXPECT_EQ(Host().Pixel(150, 110), 0x000080u);   // caption bar
    EXPECT_EQ(Host().Pixel(150, 100 + 4 + 18), 0x000000u);  // the line under the caption
    RECT client;
    GetClientRect(dialog, &client);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    // The client area begins after a 4 pixel frame and, vertically, 18 caption rows and one line:
    // 100 + 4 = 104 and 100 + 4 + 18 + 1 = 123.
    EXPECT_EQ(origin.x, 104);
    EXPECT_EQ(origin.y, 123);
    // There is no Drain after this, so the caption must be redrawn while the message is being
    // handled.
    SendMessage(dialog, WM_NCACTIVATE, FALSE, 0);
    EXPECT_EQ(Host().Pixel(150, 110), 0xFFFFFFu);
}

TEST_F(WindowTest, TheScreenDcCoversEverythingAndKnowsTheScreenSize) {
    Host().SetScreenSize(1024, 768);
    HDC screen = GetDC(HWND());
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1024);
    EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 768);
    EXPECT_EQ(GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE, RC_PALETTE);
    EXPECT_EQ(GetDeviceCaps(screen, SIZEPALETTE), 256);
    ReleaseDC(HWND(), screen);
    HWND w = Popup(0, 0, 1024, 768);
    Drain();
    screen = GetDC(HWND());
    // The screen DC is not clipped by windows: the last pixel lies inside w and still turns white.
    EXPECT_TRUE(PatBlt(screen, 0, 0, 1024, 768, WHITENESS));
    ReleaseDC(HWND(), screen);
    EXPECT_EQ(Host().Pixel(1023, 767), 0xFFFFFFu);
    HDC dc = GetDC(w);
    // Negative extents reach left and up from the start point: from 10 with -5 the columns and
    // rows 5 to 9 are filled, so (5, 5) turns black and (10, 10) stays white.
    EXPECT_TRUE(PatBlt(dc, 10, 10, -5, -5, BLACKNESS));
    ReleaseDC(w, dc);
    EXPECT_EQ(Host().Pixel(5, 5), 0u);
    EXPECT_EQ(Host().Pixel(10, 10), 0xFFFFFFu);
}

TEST_F(WindowTest, TheCursorShowsByDisplayCountAndCursor) {
    EXPECT_TRUE(Host().PointerVisible());
    // The class has no cursor: the pointer hides as soon as the window is
    // under it, and stays hidden as it moves.
    FullScreen();
    EXPECT_FALSE(Host().PointerVisible());
    Host().MoveMouse(1, 20, 20);
    RunUntil(2);
    EXPECT_FALSE(Host().PointerVisible());
    HCURSOR arrow = LoadCursor(HINSTANCE(), IDC_ARROW);
    EXPECT_TRUE(arrow);
    EXPECT_FALSE(LoadCursor(HINSTANCE(1), IDC_ARROW));  // the program holds no cursor
    // SetCursor returns the cursor it replaces, here none.
    EXPECT_EQ(SetCursor(arrow), HCURSOR());
    EXPECT_TRUE(Host().PointerVisible());
    // The count starts at 0 and the pointer shows only while it is at least 0 and a cursor is set.
    // Two hides bring it to -2, so one show, giving -1, is not enough.
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_FALSE(Host().PointerVisible());
    EXPECT_EQ(ShowCursor(FALSE), -2);
    EXPECT_EQ(ShowCursor(TRUE), -1);
    EXPECT_FALSE(Host().PointerVisible());
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_TRUE(Host().PointerVisible());
    SetCursor(HCURSOR());
    EXPECT_FALSE(Host().PointerVisible());
}

TEST_F(WindowTest, ScreenSaverRunningGrabsAndReleasesInput) {
    int16_t scratch = 7;
    EXPECT_TRUE(SystemParametersInfo(SPI_SCREENSAVERRUNNING, 1, &scratch, 0));
    EXPECT_TRUE(Host().Grabbed());
    EXPECT_TRUE(SystemParametersInfo(SPI_SCREENSAVERRUNNING, 0, &scratch, 0));
    EXPECT_FALSE(Host().Grabbed());
    // Grabs() keeps one entry for each request in order, true to take the input and false to
    // release it. Refused requests are listed too, as the next test relies on.
    EXPECT_EQ(Host().Grabs(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(SystemParametersInfo(1, 0, nullptr, 0));
}

// Another client may hold the keyboard or the pointer for a moment (a menu,
// a popup) as the saver starts: the grab is asked for again on the timer's
// ticks until it holds, and the debug output says so once.
TEST_F(WindowTest, AGrabRefusedAtFirstIsAskedForOnEveryTickUntilItHolds) {
    HWND w = FullScreen();
    SetTimer(w, 1, 30, nullptr);
    Drain();
    Host().SetGrabRefusals(3);
    int16_t scratch = 0;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(SystemParametersInfo(SPI_SCREENSAVERRUNNING, 1, &scratch, 0));
    EXPECT_FALSE(Host().Grabbed());
    // The call itself and the first two 30 ms ticks use up the three refusals, and the third tick
    // gets the grab. The ticks left in the 300 ms must add no request.
    RunUntil(Host().Now() + 300);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Host().Grabbed());
    EXPECT_EQ(Host().Grabs(), (std::vector<bool>{true, true, true, true})) << "three refusals, then held and left alone";
    size_t first = said.find("grab");
    ASSERT_NE(first, std::string::npos);
    // The search resumes at the end of the first line that has the word, so that line may hold it
    // more than once.
    EXPECT_EQ(said.find("grab", said.find('\n', first)), std::string::npos) << "said once: " << said;
    EXPECT_TRUE(SystemParametersInfo(SPI_SCREENSAVERRUNNING, 0, &scratch, 0));
    EXPECT_FALSE(Host().Grabbed());
    RunUntil(Host().Now() + 100);
    EXPECT_EQ(Host().Grabs().back(), false) << "no grab asked for once the saver stopped";
}

// A change of the host focus may cost the grab (the desktop moved the focus,
// or the display server released it); it is asked for again.
TEST_F(WindowTest, TheGrabIsAskedForAgainAfterTheHostFocusChanges) {
    HWND w = FullScreen();
    SetTimer(w, 1, 30, nullptr);
    Drain();
    int16_t scratch = 0;
    SystemParametersInfo(SPI_SCREENSAVERRUNNING, 1, &scratch, 0);
    // Focus goes and returns before the first 30 ms tick is due.
    Host().LoseFocus(Host().Now() + 10);
    Host().GainFocus(Host().Now() + 20);
    RunUntil(Host().Now() + 100);
    // The number of repeated requests is left open; what counts is that the last one asked for the
    // grab and got it.
    EXPECT_GE(Host().Grabs().size(), 2u);
    EXPECT_TRUE(Host().Grabs().back());
    EXPECT_TRUE(Host().Grabbed());
    SystemParametersInfo(SPI_SCREENSAVERRUNNING, 0, &scratch, 0);
}

TEST_F(WindowTest, SetCursorPosWarpsAndTheBottomRightCornerHolds) {
    Host().SetClampWarps(true);
    FullScreen();
    SetCursorPos(639, 479);
    // (640, 480) is one past the last pixel. The warp still reaches the host, which clamps it to
    // (639, 479).
    SetCursorPos(640, 480);
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 639);
    EXPECT_EQ(p.y, 479);
    EXPECT_EQ(Host().Warps().size(), 2u);
}

TEST(RectangleTest, IntersectRectGivesTheCommonPartOrAnEmptyRectangle) {
    RECT a{0, 0, 100, 100}, b{50, 60, 200, 200}, c{100, 0, 150, 50}, r;
    EXPECT_TRUE(IntersectRect(&r, &a, &b));
    // The common part takes the larger left and top and the smaller right and bottom: 50, 60, 100,
    // 100.
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.top, 60);
    EXPECT_EQ(r.right, 100);
    EXPECT_EQ(r.bottom, 100);
    // The two only touch at x = 100, which a excludes, so they share no pixel. The result is still
    // written: right goes from 100 to 0.
    EXPECT_FALSE(IntersectRect(&r, &a, &c));
    EXPECT_EQ(r.right, 0);
}

TEST_F(WindowTest, WhenTheHostLosesTheScreenEveryWindowRepaints) {
    HWND saver = FullScreen();
    HWND box = Popup(10, 10, 20, 20, WS_POPUP | WS_BORDER | WS_VISIBLE);
    Drain();
    heard.clear();
    Host().Expose(5);
    RunUntil(6);
    std::vector<HWND> painted;
    for (const Heard& h : Only(WM_PAINT)) painted.push_back(h.window);
    // Only membership is checked, so the order of the repaints stays free.
    EXPECT_NE(std::find(painted.begin(), painted.end(), saver), painted.end());
    EXPECT_NE(std::find(painted.begin(), painted.end(), box), painted.end());
}

TEST_F(WindowTest, UpdateWindowPaintsAtOnceParentsBeforeChildren) {
    HWND parent = FullScreen();
    HWND child = Popup(10, 10, 30, 30, WS_CHILD | WS_VISIBLE, parent);
    Drain();
    InvalidateRect(parent, nullptr, FALSE);
    InvalidateRect(child, nullptr, FALSE);
    heard.clear();
    // UpdateWindow delivers WM_PAINT without the message loop, so no Drain is needed. Neither
    // window has a colour, and DefWindowProc validates both, which leaves nothing for the
    // PeekMessage below.
    UpdateWindow(parent);
    std::vector<HWND> painted;
    for (const Heard& h : Only(WM_PAINT)) painted.push_back(h.window);
    EXPECT_EQ(painted, (std::vector<HWND>{parent, child}));
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, HWND(), WM_PAINT, WM_PAINT, PM_NOREMOVE));
}
