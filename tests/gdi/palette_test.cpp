/*
 * Realises logical palettes into the 256-entry system palette and checks what changed, what the
 * system palette then holds and which windows were told. The first fixture only records
 * WM_PALETTECHANGED; the second has windows that answer palette messages by realising their own
 * palette, which nests calls inside RealizePalette. Both keep their records in globals, since a
 * window procedure is a plain function, so each SetUp must clear them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "win16/user/testing.h"
#include "win16/windows.h"

namespace {

// Laid out like a LOGPALETTE with 256 entries: two WORDs, then 4-byte entries without padding,
// which is what lets a pointer to it be cast.
struct Palette256 {
    WORD palVersion = 0x300;
    WORD palNumEntries = 256;
    PALETTEENTRY entries[256];
};

// Entry i is (i, 255 - i, i + shift modulo 256), so no two entries are alike. With shift 7, entry
// 250 is (250, 5, 1).
Palette256 Ramp(BYTE flags, int shift) {
    Palette256 p;
    for (int i = 0; i < 256; ++i) {
        p.entries[i] = PALETTEENTRY{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>((i + shift) & 0xFF),
                                    flags};
    }
    return p;
}

HPALETTE Make(const Palette256& p) { return CreatePalette(reinterpret_cast<const LOGPALETTE*>(&p)); }

// The wParam of each WM_PALETTECHANGED in order of arrival, one per window that received it.
std::vector<WPARAM> paletteChanges;

LRESULT Listener(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PALETTECHANGED) paletteChanges.push_back(wParam);
    return DefWindowProc(window, message, wParam, lParam);
}

class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = &FreshHeadlessHost();
        paletteChanges.clear();
        WNDCLASS c{};
        c.lpfnWndProc = &Listener;
        c.lpszClassName = "PaletteListener";
        RegisterClass(&c);
        window = CreateWindow("PaletteListener", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(),
                              HINSTANCE(1), nullptr);
        // Not visible, but top-level, so it still hears of palette changes.
        other = CreateWindow("PaletteListener", "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(1), nullptr);
        // Cleared again so that nothing sent while the windows were made counts in a test.
        paletteChanges.clear();
    }
    void TearDown() override { ResetWindowSystem(); }

    host::HeadlessHost* host_ = nullptr;
    HWND window, other;
};

}  // namespace

TEST_F(PaletteTest, RealisingTwiceReportsTheChangedEntriesOnce) {
    HPALETTE p = Make(Ramp(PC_NOCOLLAPSE, 7));
    ASSERT_TRUE(p);
    HDC dc = GetDC(window);
    SelectPalette(dc, p, FALSE);
    // 256 entries less the two static ones, black at 0 and white at 255.
    EXPECT_EQ(RealizePalette(dc), 254u);
    EXPECT_EQ(RealizePalette(dc), 0u);
    ReleaseDC(window, dc);
    // Every top-level window heard of the one change, naming the realiser.
    EXPECT_EQ(paletteChanges, (std::vector<WPARAM>{window.value, window.value}));
}

TEST_F(PaletteTest, ANoCollapsePaletteRealisesAsAnIdentityAroundTheStaticColours) {
    Palette256 ramp = Ramp(PC_NOCOLLAPSE, 3);
    HDC dc = GetDC(window);
    SelectPalette(dc, Make(ramp), FALSE);
    RealizePalette(dc);
    ReleaseDC(window, dc);
    PALETTEENTRY system[256];
    ASSERT_EQ(GetSystemPaletteEntries(HDC(), 0, 256, system), 256u);
    EXPECT_EQ(system[0].peRed + system[0].peGreen + system[0].peBlue, 0);
    // The AND of the three is 255 only when each of them is 255.
    EXPECT_EQ(system[255].peRed & system[255].peGreen & system[255].peBlue, 255);
    for (int i = 1; i < 255; ++i) {
        EXPECT_EQ(system[i].peRed, ramp.entries[i].peRed) << i;
        EXPECT_EQ(system[i].peBlue, ramp.entries[i].peBlue) << i;
    }
    // Only entries 250 to 255 exist, so 6 of the 10 asked for are copied.
    EXPECT_EQ(GetSystemPaletteEntries(HDC(), 250, 10, system), 6u);
}

TEST_F(PaletteTest, BlackingOutTheSystemPaletteLeavesOnlyTheStaticWhite) {
    HDC dc = GetDC(window);
    SelectPalette(dc, Make(Ramp(PC_NOCOLLAPSE, 0)), FALSE);
    RealizePalette(dc);
    ReleaseDC(window, dc);
    Palette256 black;
    for (PALETTEENTRY& e : black.entries) e = PALETTEENTRY{0, 0, 0, PC_NOCOLLAPSE};
    HDC screen = GetDC(HWND());
    HPALETTE blackPalette = Make(black);
    HPALETTE previous = SelectPalette(screen, blackPalette, FALSE);
    EXPECT_GT(RealizePalette(screen), 0u);
    // Selecting the old palette back releases the black one for DeleteObject. The system palette
    // is not put back by this: the entries read below are still black.
    EXPECT_EQ(SelectPalette(screen, previous, FALSE), blackPalette);
    EXPECT_TRUE(DeleteObject(blackPalette));
    ReleaseDC(HWND(), screen);
    PALETTEENTRY system[256];
    GetSystemPaletteEntries(HDC(), 0, 256, system);
    for (int i = 0; i < 255; ++i) EXPECT_EQ(system[i].peRed + system[i].peGreen + system[i].peBlue, 0) << i;
    EXPECT_EQ(system[255].peGreen, 255);
    EXPECT_EQ(paletteChanges.back(), 0);  // the screen DC belongs to no window
}

TEST_F(PaletteTest, APaletteOfTheStaticColoursChangesNothing) {
    struct {
        WORD version = 0x300, count = 2;
        PALETTEENTRY e[2] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
    } statics;
    // Both colours are already in the system palette as static entries, so realising changes no
    // entry and no window is told.
    HPALETTE p = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&statics));
    HDC dc = GetDC(window);
    SelectPalette(dc, p, FALSE);
    EXPECT_EQ(RealizePalette(dc), 0u);
    ReleaseDC(window, dc);
    EXPECT_TRUE(paletteChanges.empty());
}

TEST_F(PaletteTest, SelectedObjectsCannotBeDeletedUntilSelectedOut) {
    HPALETTE p = Make(Ramp(0, 1));
    HDC memory = CreateCompatibleDC(HDC());
    ASSERT_TRUE(memory);
    HPALETTE stock = SelectPalette(memory, p, FALSE);
    EXPECT_TRUE(stock);
    EXPECT_FALSE(DeleteObject(p));
    SelectPalette(memory, stock, FALSE);
    EXPECT_TRUE(DeleteObject(p));
    // The handle went stale with the first deletion, so a second one is refused; the same holds
    // for the DC below.
    EXPECT_FALSE(DeleteObject(p));
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_FALSE(DeleteDC(memory));
    EXPECT_FALSE(CreatePalette(nullptr));
}

namespace {

// Windows that keep a palette of their own and answer the palette messages
// as the saver does: realise it when they gain the focus, and again when
// another window changed the system palette.
struct PaletteUser {
    HWND window;
    HPALETTE palette;
    std::vector<UINT> realisations;  // the result of each, in order
};
// Points at members of the running fixture, so TearDown empties it before they go away. While it
// is empty, PaletteUserProc leaves every message to DefWindowProc.
std::vector<PaletteUser*> paletteUsers;
int realiseDepth = 0;
int deepestRealise = 0;

UINT RealiseOwn(PaletteUser& user) {
    // A guard against the endless exchange this is about; never reached when all is well.
    if (realiseDepth >= 20) return 0;
    // RealizePalette sends WM_PALETTECHANGED before it returns, and a window answering it comes
    // back here; the depth counts those nested calls.
    ++realiseDepth;
    deepestRealise = std::max(deepestRealise, realiseDepth);
    HDC dc = GetDC(user.window);
    SelectPalette(dc, user.palette, FALSE);
    UINT changed = RealizePalette(dc);
    ReleaseDC(user.window, dc);
    user.realisations.push_back(changed);
    --realiseDepth;
    return changed;
}

LRESULT PaletteUserProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    for (PaletteUser* user : paletteUsers) {
        if (user->window != window) continue;
        if (message == WM_QUERYNEWPALETTE) return RealiseOwn(*user);
        // A window skips the change it made itself; answering it would have the window realise
        // again in reply to its own realisation.
        if (message == WM_PALETTECHANGED && wParam != window.value) {
            RealiseOwn(*user);
            return 0;
        }
    }
    return DefWindowProc(window, message, wParam, lParam);
}

class PaletteForegroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = &FreshHeadlessHost();
        paletteUsers.clear();
        realiseDepth = deepestRealise = 0;
        WNDCLASS c{};
        c.lpfnWndProc = &PaletteUserProc;
        c.lpszClassName = "PaletteUser";
        RegisterClass(&c);
        // The palettes differ only in green, 1 against 2, so one green value tells whose palette
        // is in place.
        first = Make(1);
        second = Make(2);
    }
    void TearDown() override {
        paletteUsers.clear();
        ResetWindowSystem();
    }
    // A shown window whose palette's entry i is (i, shade, 255 - i).
    PaletteUser Make(BYTE shade) {
        Palette256 p;
        for (int i = 0; i < 256; ++i) {
            p.entries[i] = PALETTEENTRY{static_cast<BYTE>(i), shade, static_cast<BYTE>(255 - i), PC_NOCOLLAPSE};
        }
        HWND window = CreateWindow("PaletteUser", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, HWND(), HMENU(),
                                   HINSTANCE(1), nullptr);
        return PaletteUser{window, CreatePalette(reinterpret_cast<const LOGPALETTE*>(&p)), {}};
    }
    // Called once the starting state is set up: from here on the windows answer palette messages,
    // and only later realisations are recorded.
    void Listen() {
        paletteUsers = {&first, &second};
        first.realisations.clear();
        second.realisations.clear();
    }
    // The shade of the palette the system palette shows between its static colours.
    int SystemShade() {
        // Gives -1 when entries 1 to 254 do not all share one green, as when two palettes are
        // mixed.
        PALETTEENTRY system[256];
        GetSystemPaletteEntries(HDC(), 0, 256, system);
        for (int i = 2; i < 255; ++i) {
            if (system[i].peGreen != system[1].peGreen) return -1;
        }
        return system[1].peGreen;
    }
    void Pump() {
        MSG msg;
        while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    }

    host::HeadlessHost* host_ = nullptr;
    PaletteUser first, second;
};

}  // namespace

TEST_F(PaletteForegroundTest, OnlyTheActiveWindowsPaletteTakesTheSystemPalette) {
    SetActiveWindow(first.window);
    Listen();
    EXPECT_EQ(RealiseOwn(first), 254u);
    EXPECT_EQ(SystemShade(), 1);
    // The other window heard of the change and realised in the background:
    // its colours map onto what is there, so nothing changes and nobody
    // answers back.
    ASSERT_EQ(second.realisations.size(), 1u);
    EXPECT_EQ(second.realisations[0], 0u);
    EXPECT_EQ(first.realisations.size(), 1u);
    // Depth 2 is the second window's answer inside the first one's call. Its result of 0 sends no
    // further message, which ends the exchange.
    EXPECT_LE(deepestRealise, 2);

    // The other window, inactive, cannot take the palette by realising again.
    EXPECT_EQ(RealiseOwn(second), 0u);
    EXPECT_EQ(SystemShade(), 1);
}

TEST_F(PaletteForegroundTest, TheWindowActivatedTakesThePaletteOnce) {
    SetActiveWindow(first.window);
    // Puts shade 1 in place before recording starts, so the counts below belong to the activation
    // alone.
    RealiseOwn(first);
    Listen();
    // Activation makes the second window realise: green goes from 1 to 2 in 254 entries. The first
    // window is told, realises in the background and changes nothing.
    SetActiveWindow(second.window);
    EXPECT_EQ(SystemShade(), 2);
    EXPECT_EQ(second.realisations, std::vector<UINT>{254u});
    EXPECT_EQ(first.realisations, std::vector<UINT>{0u});
    EXPECT_LE(deepestRealise, 2);
}

TEST_F(PaletteForegroundTest, AnApplicationWithoutTheFocusRealisesInTheBackground) {
    SetActiveWindow(first.window);
    RealiseOwn(first);
    host_->LoseFocus(host_->Now());
    // Delivers what losing the focus left in the queue, so that the window is inactive before
    // recording starts.
    Pump();
    ASSERT_FALSE(GetActiveWindow());
    Listen();
    // Its active window no longer holds the foreground either.
    first.palette = second.palette;
    // With its own palette the result would be 0 in any case, as shade 1 is already in place. With
    // shade 2, a foreground realisation would show up as 254 changes.
    EXPECT_EQ(RealiseOwn(first), 0u);
    EXPECT_EQ(SystemShade(), 1);
}

TEST_F(PaletteForegroundTest, AChildOfTheActiveWindowRealisesInTheForeground) {
    SetActiveWindow(second.window);
    // Listen is not called in this test, so activating the first window below leaves shade 2 in
    // place for the child to replace.
    RealiseOwn(second);
    SetActiveWindow(first.window);
    HWND child = CreateWindow("PaletteUser", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, first.window, HMENU(),
                              HINSTANCE(1), nullptr);
    PaletteUser inside{child, first.palette, {}};
    // The first window has not realised its palette since it was activated.
    EXPECT_EQ(RealiseOwn(inside), 254u);
    EXPECT_EQ(SystemShade(), 1);
}
