#include <gtest/gtest.h>

#include <vector>

#include "win16/user/testing.h"
#include "win16/windows.h"

namespace {

struct Palette256 {
    WORD palVersion = 0x300;
    WORD palNumEntries = 256;
    PALETTEENTRY entries[256];
};

Palette256 Ramp(BYTE flags, int shift) {
    Palette256 p;
    for (int i = 0; i < 256; ++i) {
        p.entries[i] = PALETTEENTRY{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>((i + shift) & 0xFF),
                                    flags};
    }
    return p;
}

HPALETTE Make(const Palette256& p) { return CreatePalette(reinterpret_cast<const LOGPALETTE*>(&p)); }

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
        other = CreateWindow("PaletteListener", "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(1), nullptr);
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
    EXPECT_EQ(system[255].peRed & system[255].peGreen & system[255].peBlue, 255);
    for (int i = 1; i < 255; ++i) {
        EXPECT_EQ(system[i].peRed, ramp.entries[i].peRed) << i;
        EXPECT_EQ(system[i].peBlue, ramp.entries[i].peBlue) << i;
    }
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
    EXPECT_FALSE(DeleteObject(p));
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_FALSE(DeleteDC(memory));
    EXPECT_FALSE(CreatePalette(nullptr));
}
