/*
 * Checks the palette handling and the dirty-rectangle list call by call: blacking out the system
 * palette, filling and overflowing the list, and the window's answers to the two palette messages.
 * The rectangle list and the frame buffer are globals that the tests read and write directly. The
 * message tests call Start first because they send to MainWindow, and they put a fresh palette
 * into FrameBuffer so that realising it has something to change.
 */
#include "src/display/display.h"
#include "src/shell/shell.h"
#include "tests/shell/shell_fixture.h"

namespace {

class DisplayTest : public ShellTest {
protected:
    // A foreground palette of 254 distinct colours realised on the screen.
    HPALETTE RealiseColours(HDC dc, BYTE seed) {
        FramePaletteData colours{};
        colours.palVersion = 0x300;
        colours.palNumEntries = 256;
        for (int i = 0; i < 256; ++i) {
            // PC_NOCOLLAPSE keeps GDI from matching a colour to one already in the system palette.
            // The bytes wrap at 256: with seed 40, entry 100 is (100, 140, 155) and entry 230 has
            // green 14.
            colours.palPalEntry[i] = PALETTEENTRY{BYTE(i), BYTE(seed + i), BYTE(255 - i), PC_NOCOLLAPSE};
        }
        HPALETTE palette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&colours));
        // FALSE selects it as a foreground palette, which may replace the screen's non-static
        // entries when realised.
        SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
        return palette;
    }
};

TEST_F(DisplayTest, BlackOutLeavesOnlyTheStaticEntriesLit) {
    HDC screen = GetDC(HWND());
    RealiseColours(screen, 40);
    ReleaseDC(HWND(), screen);

    BlackOutSystemPalette();

    PALETTEENTRY entries[256];
    ASSERT_EQ(GetSystemPaletteEntries(HDC(), 0, 256, entries), 256);
    for (int i = 0; i < 255; ++i) {
        // The OR is 0 only if all three components are 0; the AND below is 255 only if all three
        // are 255.
        EXPECT_EQ(entries[i].peRed | entries[i].peGreen | entries[i].peBlue, 0) << "entry " << i;
    }
    EXPECT_EQ(entries[255].peRed & entries[255].peGreen & entries[255].peBlue, 255);
}

TEST_F(DisplayTest, TheFiveHundredThirteenthRectangleOverflows) {
    for (int i = 0; i < DIRTY_RECT_CAPACITY; ++i) {
        PushDirtyRect(int16_t(i), 0, 1, 1);
    }
    // A list filled exactly to its capacity is still no error; the next push is.
    EXPECT_TRUE(host.Messages().empty());
    PushDirtyRect(7, 8, 9, 10);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].caption, "Internal Error");
    EXPECT_EQ(host.Messages()[0].text, "Out of Dirty Rectangle Space!!");
    // The overflow discards the full list, and the rectangle that caused it becomes entry 0.
    ASSERT_EQ(DirtyRectList.count, 1);
    EXPECT_EQ(DirtyRectList.entries[0].x, 7);
    EXPECT_EQ(DirtyRectList.entries[0].height, 10);
    MSG msg;
    // The overflow also posts a quit message, with exit code 0.
    ASSERT_TRUE(PeekMessage(&msg, HWND(), WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0);
}

TEST_F(DisplayTest, EmptyRectanglesAreListedUnchanged) {
    ClearDirtyRects();
    // Pushing filters nothing: an empty rectangle takes up an entry until the list is flushed or
    // cleared.
    PushDirtyRect(-5, 3, 0, -2);
    ASSERT_EQ(DirtyRectList.count, 1);
    EXPECT_EQ(DirtyRectList.entries[0].x, -5);
    EXPECT_EQ(DirtyRectList.entries[0].height, -2);
    ClearDirtyRects();
    EXPECT_EQ(DirtyRectList.count, 0);
}

TEST_F(DisplayTest, RealisingTheFramePaletteReportsChangesAndInvalidatesOnlyThen) {
    ASSERT_EQ(Start("/s"), 1);
    // Uses up the paint left from the start, so that a WM_PAINT found later can come only from the
    // palette change.
    UpdateWindow(MainWindow);
    FramePaletteData colours{};
    colours.palVersion = 0x300;
    colours.palNumEntries = 256;
    for (int i = 0; i < 256; ++i) {
        colours.palPalEntry[i] = PALETTEENTRY{BYTE(i), 90, BYTE(i / 2), PC_NOCOLLAPSE};
    }
    FrameBuffer.hPalette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&colours));

    LRESULT changed = SendMessage(MainWindow, WM_QUERYNEWPALETTE, 0, 0);
    EXPECT_GT(changed, 0);
    MSG msg;
    EXPECT_TRUE(PeekMessage(&msg, MainWindow, WM_PAINT, WM_PAINT, PM_NOREMOVE)) << "a change repaints";
    UpdateWindow(MainWindow);

    EXPECT_EQ(SendMessage(MainWindow, WM_QUERYNEWPALETTE, 0, 0), 0) << "already realised";
    EXPECT_FALSE(PeekMessage(&msg, MainWindow, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(DisplayTest, APaletteChangeByTheSaverItselfCausesNoRealisation) {
    ASSERT_EQ(Start("/s"), 1);
    HDC screen = GetDC(HWND());
    RealiseColours(screen, 7);
    ReleaseDC(HWND(), screen);
    FramePaletteData colours{};
    colours.palVersion = 0x300;
    colours.palNumEntries = 256;
    for (int i = 0; i < 256; ++i) {
        colours.palPalEntry[i] = PALETTEENTRY{90, BYTE(i), BYTE(i / 3), PC_NOCOLLAPSE};
    }
    FrameBuffer.hPalette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&colours));

    // wParam names the window that caused the change; here it is the saver's own, so the handler
    // must not realise again.
    EXPECT_EQ(SendMessage(MainWindow, WM_PALETTECHANGED, MainWindow.value, 0), 0);
    PALETTEENTRY entry;
    GetSystemPaletteEntries(HDC(), 100, 1, &entry);
    // The frame palette has red 90 in all its entries, the one realised above only in entry 90, so
    // red 90 at entry 100 would betray a realisation.
    EXPECT_NE(entry.peRed, 90) << "its own change is left alone";
    EXPECT_GT(SendMessage(MainWindow, WM_PALETTECHANGED, 0, 0), 0) << "another's change is answered";
}

}  // namespace
