/*
 * Follows windows from creation to destruction: the order of messages, the surface the host opens,
 * class lookup, parents and children, and window text. Tests that use the fixture's class read the
 * messages Proc stored in heard. Those that register a class with DefWindowProc record nothing
 * there and check sizes and surfaces instead. Expected client sizes of captioned windows rest on a
 * frame of 4 pixels on each side and 19 rows for the caption.
 */
#include "tests/user/test_window.h"

TEST_F(WindowTest, CreatingAVisiblePopupSendsCreateThenSizeThenActivation) {
    HWND w = FullScreen();
    ASSERT_TRUE(w);
    std::vector<UINT> m = Messages(w);
    // Gives the index of the first such message, or m.size() when there is none. A comparison
    // below therefore also fails if its left-hand message never came.
    auto at = [&](UINT message) { return std::find(m.begin(), m.end(), message) - m.begin(); };
    ASSERT_LT(at(WM_CREATE), static_cast<long>(m.size()));
    EXPECT_LT(at(WM_NCCREATE), at(WM_CREATE));
    EXPECT_LT(at(WM_CREATE), at(WM_SIZE));
    EXPECT_LT(at(WM_SIZE), at(WM_ACTIVATEAPP));
    EXPECT_LT(at(WM_ACTIVATEAPP), at(WM_NCACTIVATE));
    EXPECT_LT(at(WM_NCACTIVATE), at(WM_ACTIVATE));
    EXPECT_LT(at(WM_ACTIVATE), at(WM_QUERYNEWPALETTE));
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), w);
    Heard size = Only(WM_SIZE).at(0);
    EXPECT_EQ(LOWORD(size.lParam), 640);
    EXPECT_EQ(HIWORD(size.lParam), 480);
}

TEST_F(WindowTest, AFullScreenPopupOpensAFullScreenSurfaceAndADialogADesktopOne) {
    Host().SetScreenSize(800, 600);
    HWND w = Popup(0, 0, 800, 600);
    ASSERT_TRUE(w);
    ASSERT_EQ(Host().Surfaces().size(), 1u);
    EXPECT_EQ(Host().Surfaces()[0].kind, host::SurfaceKind::FullScreen);
    EXPECT_EQ(Host().Surfaces()[0].width, 800);

    // Host() keeps returning the host taken in SetUp, so the rest of the test reads the new one
    // through this reference.
    host::HeadlessHost& fresh = FreshHeadlessHost();
    WNDCLASS c{};
    c.lpfnWndProc = &DefWindowProc;
    c.lpszClassName = "Plain";
    RegisterClass(&c);
    HWND dialog = CreateWindow("Plain", "Settings", WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 50, 40, 300,
                               200, HWND(), HMENU(), HINSTANCE(1), nullptr);
    ASSERT_TRUE(dialog);
    ASSERT_EQ(fresh.Surfaces().size(), 1u);
    EXPECT_EQ(fresh.Surfaces()[0].kind, host::SurfaceKind::Desktop);
    EXPECT_EQ(fresh.Surfaces()[0].width, 300);
    EXPECT_EQ(fresh.Surfaces()[0].height, 200);
    EXPECT_EQ(fresh.Surfaces()[0].caption, "Settings");
    RECT r;
    GetWindowRect(dialog, &r);
    // The dialog was asked for at (50, 40), but it is the surface itself, so its own corner is the
    // origin.
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    RECT client;
    GetClientRect(dialog, &client);
    // 300 - 8 = 292 wide and 200 - 8 - 19 = 173 high.
    EXPECT_EQ(client.right, 300 - 2 * 4);
    EXPECT_EQ(client.bottom, 200 - 2 * 4 - 19);
}

TEST_F(WindowTest, UnderAWindowManagerTheDesktopWindowIsItsClientAreaAndItsTitleIsUtf8) {
    Host().SetWindowManager(true);
    WNDCLASS c{};
    c.lpfnWndProc = &DefWindowProc;
    c.lpszClassName = "Plain";
    RegisterClass(&c);
    // Created without WS_VISIBLE, so the client area can be measured before the surface opens.
    HWND dialog = CreateWindow("Plain", "Configuraci\xF3n", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 50, 40, 300,
                               200, HWND(), HMENU(), HINSTANCE(1), nullptr);
    ASSERT_TRUE(dialog);
    RECT before;
    GetClientRect(dialog, &before);
    ShowWindow(dialog, SW_SHOW);
    ASSERT_EQ(Host().Surfaces().size(), 1u);
    EXPECT_EQ(Host().Surfaces()[0].kind, host::SurfaceKind::Desktop);
    // The single byte F3 of the window text reaches the host as the two UTF-8 bytes C3 B3.
    EXPECT_EQ(Host().Surfaces()[0].caption, "Configuraci\xC3\xB3n");
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, before.right) << "the client area keeps its size";
    EXPECT_EQ(client.bottom, before.bottom);
    EXPECT_EQ(Host().Surfaces()[0].width, client.right) << "the window manager's frame replaces our own";
    EXPECT_EQ(Host().Surfaces()[0].height, client.bottom);
    RECT r;
    GetWindowRect(dialog, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, client.right);
    EXPECT_EQ(r.bottom, client.bottom);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
    // With a frame of its own, the point (5, 5) would fall on the caption, which starts at row 4.
    EXPECT_EQ(SendMessage(dialog, WM_NCHITTEST, 0, MAKELPARAM(5, 5)), HTCLIENT) << "no caption of its own";

    // A window opened inside it keeps its own frame and caption.
    HWND inner = CreateWindow("Plain", "About", WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 20, 20, 200,
                              100, dialog, HMENU(), HINSTANCE(1), nullptr);
    GetWindowRect(inner, &r);
    GetClientRect(inner, &client);
    EXPECT_EQ(client.right, 200 - 2 * 4);
    EXPECT_EQ(client.bottom, 100 - 2 * 4 - 19);
}

TEST_F(WindowTest, NoSurfaceOpensWhenTheDisplayCannotBeReached) {
    Host().SetConnectFails(true);
    HWND w = FullScreen();
    EXPECT_TRUE(w);
    EXPECT_FALSE(Host().SurfaceOpen());
    HDC dc = GetDC(w);
    // Drawing still reports success without a display, so a program can run on unaware of it.
    EXPECT_EQ(PatBlt(dc, 0, 0, 10, 10, BLACKNESS), TRUE);
    ReleaseDC(w, dc);
}

TEST_F(WindowTest, ACreateAnswerOfMinusOneFailsTheCreation) {
    // Returning true makes Proc answer with the -1 and skip DefWindowProc. Proc records a message
    // before it looks for a handler, so the WM_DESTROY of the failed creation is still seen.
    handlers[WM_CREATE] = [](HWND, WPARAM, LPARAM, LRESULT* r) {
        *r = -1;
        return true;
    };
    EXPECT_FALSE(FullScreen());
    std::vector<UINT> destroyed;
    for (const Heard& h : heard) destroyed.push_back(h.message);
    EXPECT_NE(std::find(destroyed.begin(), destroyed.end(), WM_DESTROY), destroyed.end());
}

TEST_F(WindowTest, ClassesAreMatchedWithoutRegardToCaseAndRegisteredOnce) {
    WNDCLASS c{};
    c.lpfnWndProc = &Proc;
    c.lpszClassName = "testwindow";
    // SetUp has already registered TestWindow, so this spelling counts as a duplicate and gets 0.
    EXPECT_EQ(RegisterClass(&c), 0);
    EXPECT_TRUE(CreateWindow("TESTWINDOW", "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(1), nullptr));
    EXPECT_FALSE(CreateWindow("Nothing", "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(1), nullptr));
    // A child window needs a parent; without one the creation fails.
    EXPECT_FALSE(CreateWindow("TestWindow", "", WS_CHILD, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(1), nullptr));
}

TEST_F(WindowTest, ChildrenSitInTheParentsClientAreaAndDieWithIt) {
    // A lone smaller window would become the surface and move to (0, 0), as the dialog test shows.
    // With this one opened first, the popup keeps its place at (100, 50).
    FullScreen();
    HWND parent = Popup(100, 50, 300, 200, WS_POPUP | WS_BORDER | WS_VISIBLE);
    HWND child = Popup(10, 20, 50, 40, WS_CHILD | WS_VISIBLE, parent);
    ASSERT_TRUE(child);
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_TRUE(IsChild(parent, child));
    RECT r;
    GetWindowRect(child, &r);
    // A child's position counts from the parent's client area, which starts inside the 1 pixel
    // border: 100 + 1 + 10 = 111 and 50 + 1 + 20 = 71.
    EXPECT_EQ(r.left, 100 + 1 + 10);
    EXPECT_EQ(r.top, 50 + 1 + 20);
    POINT p{0, 0};
    ClientToScreen(child, &p);
    EXPECT_EQ(p.x, 111);
    EXPECT_EQ(p.y, 71);
    heard.clear();
    EXPECT_TRUE(DestroyWindow(parent));
    EXPECT_FALSE(IsWindow(child));
    std::vector<UINT> order;
    std::vector<HWND> who;
    for (const Heard& h : heard) {
        if (h.message == WM_DESTROY || h.message == WM_NCDESTROY) {
            order.push_back(h.message);
            who.push_back(h.window);
        }
    }
    // WM_DESTROY goes from the parent down to the child, and WM_NCDESTROY comes back from the
    // child up to the parent.
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(who[0], parent);
    EXPECT_EQ(order[0], WM_DESTROY);
    EXPECT_EQ(who[1], child);
    EXPECT_EQ(who[2], child);
    EXPECT_EQ(order[2], WM_NCDESTROY);
    EXPECT_EQ(who[3], parent);
}

TEST_F(WindowTest, WindowTextGoesThroughTheTextMessages) {
    HWND w = Popup(0, 0, 100, 100, WS_POPUP);
    SetWindowText(w, "Tindo Alarm Clock");
    char buffer[8];
    // The 8 bytes hold 7 characters and the terminator, which the returned length leaves out.
    EXPECT_EQ(GetWindowText(w, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Tindo A");
    // Exactly one, so the text given at creation does not travel as a WM_SETTEXT.
    EXPECT_EQ(Only(WM_SETTEXT).size(), 1u);
    EXPECT_EQ(Only(WM_GETTEXT).size(), 1u);
}
