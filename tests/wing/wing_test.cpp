/*
 * Calls the WinG functions, fetched by name from a loaded WING.DLL, on a headless host and checks
 * bitmap bytes, screen pixels and the rectangles flushed to the host. The fixture gives each test
 * a new host and a visible window that covers 640 x 480 from the screen's corner, so window and
 * host coordinates are the same. Most tests make a source with MakeFrame, write indices straight
 * into its bits, copy it to a window DC and read the outcome back through Host(). RealisedWindowDC
 * is used where a pixel must tell which index it came from; a plain GetDC shows the bitmap's own
 * colour table instead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "win16/user/testing.h"
#include "win16/windows.h"
#include "win16/wing/testing.h"

namespace {

// BITMAPINFO declares a single colour entry, so this gives the same layout room for a full 8-bit
// table. It is passed cast to BITMAPINFO*.
struct Info256 {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

// Laid out as a LOGPALETTE, whose own array has one entry, with room for 256; CreatePalette gets
// it through a cast.
struct Palette256 {
    WORD palVersion = 0x300;
    WORD palNumEntries = 256;
    PALETTEENTRY entries[256];
};

class WinGTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The host must be in place before LoadLibrary, because loading the DLL connects to the
        // display.
        host_ = &FreshHeadlessHost();
        RegisterWinGModule();
        module = LoadLibrary("WING.DLL");
        // LoadLibrary reports failure as a value below 32, so a non-null handle alone proves
        // nothing.
        ASSERT_GE(module.value, 32);
        recommend = reinterpret_cast<WinGRecommendDIBFormatProc>(GetProcAddress(module, "WinGRecommendDIBFormat"));
        createDC = reinterpret_cast<WinGCreateDCProc>(GetProcAddress(module, "WinGCreateDC"));
        createBitmap = reinterpret_cast<WinGCreateBitmapProc>(GetProcAddress(module, "WinGCreateBitmap"));
        bitBlt = reinterpret_cast<WinGBitBltProc>(GetProcAddress(module, "WinGBitBlt"));
        setColours = reinterpret_cast<WinGSetDIBColorTableProc>(GetProcAddress(module, "WinGSetDIBColorTable"));
        ASSERT_TRUE(recommend && createDC && createBitmap && bitBlt && setColours);
        WNDCLASS c{};
        c.lpfnWndProc = &DefWindowProc;
        c.lpszClassName = "WinGTarget";
        RegisterClass(&c);
        // A bare popup has no caption or border, so its client area is the whole 640 x 480.
        window = CreateWindow("WinGTarget", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(), HINSTANCE(1),
                              nullptr);
        // Handles the messages left by creating the window now, so that they are not waiting when
        // the test body starts.
        MSG msg;
        while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) DispatchMessage(&msg);
    }
    void TearDown() override {
        FreeLibrary(module);
        ResetWindowSystem();
    }

    // An 8-bit bitmap in a new WinG DC, its colour table grey.
    HDC MakeFrame(int width, int height, uint8_t** bits) {
        // The recommended header supplies size, planes, depth and compression; only the dimensions
        // and colours are filled in here.
        Info256 info{};
        EXPECT_TRUE(recommend(reinterpret_cast<BITMAPINFO*>(&info)));
        info.header.biWidth = width;
        // The sign is passed on as given: negative stores the top row first, positive the bottom
        // row first.
        info.header.biHeight = height;
        for (int i = 0; i < 256; ++i) info.colours[i] = RGBQUAD{128, 128, 128, 0};
        HDC dc = createDC();
        void* p = nullptr;
        // The pixel address comes back through p, and tests write indices there without any GDI
        // call.
        HBITMAP bitmap = createBitmap(dc, reinterpret_cast<BITMAPINFO*>(&info), &p);
        EXPECT_TRUE(bitmap);
        // Success is the handle of the bitmap that was selected before, so any non-null value will
        // do.
        EXPECT_TRUE(SelectObject(dc, bitmap));
        *bits = static_cast<uint8_t*>(p);
        return dc;
    }

    // A palette whose entry i is (i, 255 - i, 40), realised on the window.
    HDC RealisedWindowDC() {
        Palette256 p;
        for (int i = 0; i < 256; ++i) {
            // PC_NOCOLLAPSE keeps an entry from being merged with a colour already in the system
            // palette. The red byte on the screen then equals the index: index 3 shows as
            // 0x03FC28.
            p.entries[i] = PALETTEENTRY{static_cast<BYTE>(i), static_cast<BYTE>(255 - i), 40, PC_NOCOLLAPSE};
        }
        HDC dc = GetDC(window);
        // Selecting comes first, since RealizePalette works on the palette the DC holds at that
        // moment.
        SelectPalette(dc, CreatePalette(reinterpret_cast<const LOGPALETTE*>(&p)), FALSE);
        RealizePalette(dc);
        return dc;
    }

    host::HeadlessHost& Host() { return *host_; }

    host::HeadlessHost* host_ = nullptr;
    HINSTANCE module;
    HWND window;
    WinGRecommendDIBFormatProc recommend = nullptr;
    WinGCreateDCProc createDC = nullptr;
    WinGCreateBitmapProc createBitmap = nullptr;
    WinGBitBltProc bitBlt = nullptr;
    WinGSetDIBColorTableProc setColours = nullptr;
};

}  // namespace

TEST_F(WinGTest, TheRecommendationIsAnEightBitTopDownHeader) {
    Info256 info;
    // Filled with a pattern so that a field the call fails to write cannot pass by happening to be
    // zero.
    std::memset(&info, 0xAB, sizeof info);
    ASSERT_TRUE(recommend(reinterpret_cast<BITMAPINFO*>(&info)));
    EXPECT_EQ(info.header.biSize, 40u);
    EXPECT_EQ(info.header.biPlanes, 1);
    EXPECT_EQ(info.header.biBitCount, 8);
    EXPECT_EQ(info.header.biCompression, static_cast<DWORD>(BI_RGB));
    // Only the sign carries meaning: a caller multiplies its own height by it.
    EXPECT_EQ(info.header.biHeight, -1);
    EXPECT_FALSE(recommend(nullptr));
}

TEST_F(WinGTest, TestsCanHaveBottomUpRowsRecommendedOrNothingAtAll) {
    Info256 info{};
    SetWinGRecommendation(WinGRecommendation::BottomUp);
    ASSERT_TRUE(recommend(reinterpret_cast<BITMAPINFO*>(&info)));
    EXPECT_EQ(info.header.biHeight, 1);
    EXPECT_EQ(info.header.biBitCount, 8);

    SetWinGRecommendation(WinGRecommendation::Refused);
    // The pattern makes a write to the header during a refusal visible.
    std::memset(&info, 0x5A, sizeof info);
    EXPECT_FALSE(recommend(reinterpret_cast<BITMAPINFO*>(&info)));
    EXPECT_EQ(info.header.biSize, 0x5A5A5A5Au) << "a refusal leaves the header alone";

    // Registering again puts the recommendation back, and the function pointer fetched in SetUp is
    // still used afterwards.
    RegisterWinGModule();
    ASSERT_TRUE(recommend(reinterpret_cast<BITMAPINFO*>(&info)));
    EXPECT_EQ(info.header.biHeight, -1) << "a new process recommends top-down rows again";
}

TEST_F(WinGTest, ACopyToTheWindowReachesTheHostAsJustItsRectangle) {
    uint8_t* bits = nullptr;
    HDC frame = MakeFrame(640, -480, &bits);
    std::memset(bits, 3, 640 * 480);
    HDC dc = RealisedWindowDC();
    // Something drawn on the screen before the copy goes out before it.
    PatBlt(dc, 0, 0, 640, 480, BLACKNESS);
    // Forgets what was flushed so far. The box of PatBlt is still waiting in the batch, so it has
    // to come out as the first of the two entries below.
    Host().Flushed().clear();
    EXPECT_TRUE(bitBlt(dc, 100, 50, 360, 355, frame, 100, 50));
    ASSERT_EQ(Host().Flushed().size(), 2u) << "the copy is sent at once, not when the DC is released";
    EXPECT_EQ(Host().Flushed()[0].width, 640);
    const host::Rect& copied = Host().Flushed()[1];
    EXPECT_EQ(copied.x, 100);
    EXPECT_EQ(copied.y, 50);
    EXPECT_EQ(copied.width, 360);
    EXPECT_EQ(copied.height, 355);

    Host().Flushed().clear();
    // Runs off the window: 500 + 360 is 860, which leaves 140 of the columns, and 400 + 355 is
    // 755, which leaves 80 of the rows.
    EXPECT_TRUE(bitBlt(dc, 500, 400, 360, 355, frame, 500, 400));
    ReleaseDC(window, dc);
    ASSERT_EQ(Host().Flushed().size(), 1u) << "releasing the DC sends nothing twice";
    EXPECT_EQ(Host().Flushed()[0].x, 500);
    EXPECT_EQ(Host().Flushed()[0].width, 140) << "cut to the window";
    EXPECT_EQ(Host().Flushed()[0].height, 80);

    // A copy between bitmaps shows nothing on the host.
    uint8_t* otherBits = nullptr;
    HDC other = MakeFrame(16, -16, &otherBits);
    Host().Flushed().clear();
    EXPECT_TRUE(bitBlt(other, 0, 0, 16, 16, frame, 0, 0));
    EXPECT_TRUE(Host().Flushed().empty());
    // Byte 17 is column 1 of row 1 in rows of 16, so this also shows that the copy went past the
    // first row.
    EXPECT_EQ(otherBits[17], 3);
}

TEST_F(WinGTest, TheLibraryDoesNotLoadWithoutADisplay) {
    // Takes the place of the host from SetUp, so that this load has to connect anew and meets the
    // failure.
    host::HeadlessHost& noDisplay = FreshHeadlessHost();
    noDisplay.SetConnectFails(true);
    HINSTANCE none = LoadLibrary("WING.DLL");
    EXPECT_LT(none.value, 32);
    EXPECT_EQ(noDisplay.ConnectCalls(), 1);
}

TEST_F(WinGTest, IndicesShowThroughThePaletteRealisedOnTheDestination) {
    uint8_t* bits = nullptr;
    HDC frame = MakeFrame(16, -4, &bits);
    // Spreads the indices over the table: 1, 17, 33 and so on up to 241.
    for (int i = 0; i < 16; ++i) bits[i] = static_cast<uint8_t>(i * 16 + 1);
    HDC dc = RealisedWindowDC();
    EXPECT_TRUE(bitBlt(dc, 100, 200, 16, 1, frame, 0, 0));
    ReleaseDC(window, dc);
    for (int i = 0; i < 16; ++i) {
        uint32_t index = static_cast<uint32_t>(i * 16 + 1);
        // Index 17, for example, must show as 0x11EE28.
        EXPECT_EQ(Host().Pixel(100 + i, 200), (index << 16) | ((255 - index) << 8) | 40u) << i;
    }
    // Without a realised palette the bitmap's own colours show.
    HDC plain = GetDC(window);
    bitBlt(plain, 0, 0, 1, 1, frame, 0, 0);
    ReleaseDC(window, plain);
    // The grey that MakeFrame puts in all 256 entries, whatever index the pixel holds.
    EXPECT_EQ(Host().Pixel(0, 0), 0x808080u);
}

TEST_F(WinGTest, BitsFollowTheRowOrderOfTheHeightsSignWithRowsPaddedToFourBytes) {
    for (int sign : {-1, 1}) {
        SCOPED_TRACE(sign);
        uint8_t* bits = nullptr;
        // With height 2 the first row in memory is the bottom of the picture, with -2 it is the
        // top. Three pixels take four bytes a row.
        HDC frame = MakeFrame(3, 2 * sign, &bits);
        // Memory row 0, then row 1 four bytes on.
        bits[0] = 10;
        bits[4] = 20;
        HDC dc = RealisedWindowDC();
        bitBlt(dc, 0, 0, 3, 2, frame, 0, 0);
        ReleaseDC(window, dc);
        // The top byte of 0xRRGGBB is red, which under this palette is the index itself.
        uint32_t top = Host().Pixel(0, 0) >> 16, bottom = Host().Pixel(0, 1) >> 16;
        EXPECT_EQ(top, sign < 0 ? 10u : 20u);
        EXPECT_EQ(bottom, sign < 0 ? 20u : 10u);
    }
}

TEST_F(WinGTest, CopiesAreClippedAndEmptySizesCopyNothing) {
    uint8_t* bits = nullptr;
    HDC frame = MakeFrame(640, -480, &bits);
    std::memset(bits, 7, 640 * 480);
    HDC dc = RealisedWindowDC();
    Host().Flushed().clear();
    // A zero width and a negative height both make the call return FALSE; neither is taken as a
    // mirrored copy.
    EXPECT_FALSE(bitBlt(dc, 10, 10, 0, 5, frame, 10, 10));
    EXPECT_FALSE(bitBlt(dc, 10, 10, 5, -5, frame, 10, 10));
    ReleaseDC(window, dc);
    EXPECT_TRUE(Host().Flushed().empty());
    // Index 7 would show as 0x07F828 here, so 0 means the pixel was left alone.
    EXPECT_EQ(Host().Pixel(10, 10), 0u);
    dc = RealisedWindowDC();
    // Only 40 columns and 20 rows fit, yet a partly clipped copy still counts as a success.
    EXPECT_TRUE(bitBlt(dc, 600, 460, 100, 100, frame, 600, 460));
    // Source and destination both start 5 pixels outside, so just (0, 0) to (4, 4) is copied and
    // (5, 5) below must stay black.
    EXPECT_TRUE(bitBlt(dc, -5, -5, 10, 10, frame, -5, -5));
    ReleaseDC(window, dc);
    EXPECT_EQ(Host().Pixel(639, 479) >> 16, 7u);
    EXPECT_EQ(Host().Pixel(0, 0) >> 16, 7u);
    EXPECT_EQ(Host().Pixel(5, 5), 0u);
    ASSERT_FALSE(Host().Flushed().empty());
    for (const host::Rect& r : Host().Flushed()) {
        EXPECT_LE(r.x + r.width, 640);
        EXPECT_LE(r.y + r.height, 480);
        EXPECT_GE(r.x, 0);
    }
}

TEST_F(WinGTest, GdiOnTheWinGDcWritesTheSamePixels) {
    uint8_t* bits = nullptr;
    HDC frame = MakeFrame(8, -8, &bits);
    std::memset(bits, 9, 64);
    EXPECT_TRUE(PatBlt(frame, 2, 2, 3, 3, BLACKNESS));
    // WHITENESS writes index 255 whatever colour that entry has; in this frame it is grey like the
    // rest.
    EXPECT_TRUE(PatBlt(frame, 0, 0, 1, 1, WHITENESS));
    EXPECT_EQ(bits[0], 255);
    // The black box covers columns and rows 2 to 4: its first and last pixels are checked, then
    // (5, 5) just outside it.
    EXPECT_EQ(bits[2 * 8 + 2], 0);
    EXPECT_EQ(bits[4 * 8 + 4], 0);
    EXPECT_EQ(bits[5 * 8 + 5], 9);
}

TEST_F(WinGTest, TheColourTableCanBeChanged) {
    uint8_t* bits = nullptr;
    HDC frame = MakeFrame(4, -1, &bits);
    // RGBQUAD stores blue first, so these are red and then green.
    RGBQUAD red[2] = {{0, 0, 255, 0}, {0, 255, 0, 0}};
    // Five entries from 254 would pass the end of the table, so only 254 and 255 are set. The
    // array holds just two, so the call must not read further either.
    EXPECT_EQ(setColours(frame, 254, 5, red), 2u);
    bits[0] = 255;
    HDC plain = GetDC(window);
    bitBlt(plain, 0, 0, 1, 1, frame, 0, 0);
    ReleaseDC(window, plain);
    EXPECT_EQ(Host().Pixel(0, 0), 0x00FF00u);
}

TEST_F(WinGTest, BadHeadersMakeNoBitmap) {
    Info256 info{};
    // Starts from a good header so that each refusal below comes from the one field that was
    // spoiled.
    recommend(reinterpret_cast<BITMAPINFO*>(&info));
    HDC dc = createDC();
    void* bits = nullptr;
    info.header.biWidth = 0;
    info.header.biHeight = 10;
    EXPECT_FALSE(createBitmap(dc, reinterpret_cast<BITMAPINFO*>(&info), &bits));
    info.header.biWidth = 10;
    info.header.biBitCount = 24;
    EXPECT_FALSE(createBitmap(dc, reinterpret_cast<BITMAPINFO*>(&info), &bits));
    // The depth is put right again first, which leaves the height as the only reason to refuse.
    info.header.biBitCount = 8;
    info.header.biHeight = 100000;
    EXPECT_FALSE(createBitmap(dc, reinterpret_cast<BITMAPINFO*>(&info), &bits));
    EXPECT_FALSE(createBitmap(dc, nullptr, &bits));
}

// Within one bitmap a copy reads the source as it was before the copy began,
// whichever way the rectangle moves and whichever way the rows are stored.
TEST_F(WinGTest, ACopyWithinOneBitmapReadsTheSourceBeforeAnyOfItIsWritten) {
    constexpr int Side = 7;
    for (int sign : {-1, 1}) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                SCOPED_TRACE(testing::Message() << "rows " << sign << " shift " << dx << "," << dy);
                uint8_t* bits = nullptr;
                HDC frame = MakeFrame(Side, Side * sign, &bits);
                const int stride = 8;  // 7 bytes padded to 4
                // Addresses a pixel by its place in the picture, whichever way the rows are
                // stored. With bottom-up rows, picture row 0 is memory row 6.
                auto at = [&](int x, int y) -> uint8_t& { return bits[(sign < 0 ? y : Side - 1 - y) * stride + x]; };
                for (int y = 0; y < Side; ++y) {
                    // Gives the 49 pixels the values 1 to 49, so a pixel read from the wrong place
                    // cannot look right.
                    for (int x = 0; x < Side; ++x) at(x, y) = static_cast<uint8_t>(1 + y * Side + x);
                }
                EXPECT_TRUE(bitBlt(frame, static_cast<int16_t>(dx), static_cast<int16_t>(dy), Side, Side, frame, 0, 0));
                int wrong = 0;
                for (int y = 0; y < Side; ++y) {
                    for (int x = 0; x < Side; ++x) {
                        // Where the pixel came from. With a shift of 1,0 the pixel (3, 2) must
                        // hold what was at (2, 2), which is 1 + 14 + 2 = 17; one whose source
                        // falls outside the bitmap keeps its old value.
                        int sx = x - dx, sy = y - dy;
                        bool copied = sx >= 0 && sx < Side && sy >= 0 && sy < Side;
                        int expected = copied ? 1 + sy * Side + sx : 1 + y * Side + x;
                        if (at(x, y) != expected) ++wrong;
                    }
                }
                EXPECT_EQ(wrong, 0);
                DeleteDC(frame);
            }
        }
    }
}

// The copy to the 32-bit screen runs wide on some processors and in a plain
// loop elsewhere; either way every pixel of random rectangles of random
// indices shows its colour-table entry, looked up one by one here, and
// nothing beside the rectangle changes.
TEST_F(WinGTest, RandomPicturesShowEveryPixelThroughItsTableEntry) {
    // The fixed seed makes a failing round come out the same on the next run.
    std::mt19937 random(1993);
    auto next = [&](int below) { return static_cast<int>(random() % static_cast<uint32_t>(below)); };
    uint8_t* bits = nullptr;
    HDC frame = MakeFrame(640, -480, &bits);
    RGBQUAD colours[256];
    // The reserved byte is random too, and rgb() leaves it out, so it must not show on the screen.
    for (RGBQUAD& c : colours) c = RGBQUAD{BYTE(next(256)), BYTE(next(256)), BYTE(next(256)), BYTE(next(256))};
    ASSERT_EQ(setColours(frame, 0, 256, colours), 256u);
    auto rgb = [&](uint8_t index) {
        const RGBQUAD& c = colours[index];
        return uint32_t(c.rgbRed) << 16 | uint32_t(c.rgbGreen) << 8 | c.rgbBlue;
    };
    // The expected screen, black at first. It is carried from round to round, so pixels outside
    // the current rectangle must still show what earlier rounds left.
    std::vector<uint32_t> screen(640 * 480, 0);
    // No palette is realised on this DC, so the frame's colour table decides the colours.
    HDC dc = GetDC(window);
    for (int round = 0; round < 40; ++round) {
        // Half the rounds without the processor's wide instructions.
        AllowWideLookUp(round % 2 == 0);
        for (int i = 0; i < 640 * 480; ++i) bits[i] = static_cast<uint8_t>(random());
        // Widths about the 64-pixel blocks, and any at all.
        const int widths[] = {1, 7, 63, 64, 65, 127, 128, 129, 360, 640};
        // Dividing by two gives each listed width one round with wide look-up and one without:
        // rounds 0 and 1 both use 1, rounds 2 and 3 use 7.
        int width = round < 20 ? widths[round / 2] : 1 + next(640);
        int height = 1 + next(60);
        // The + 1 lets the rectangle touch the far edge and keeps the bound above zero: a width of
        // 640 gives next(1), which is 0.
        int x = next(640 - width + 1), y = next(480 - height + 1);
        int sourceX = next(640 - width + 1), sourceY = next(480 - height + 1);
        ASSERT_TRUE(bitBlt(dc, int16_t(x), int16_t(y), int16_t(width), int16_t(height), frame, int16_t(sourceX),
                           int16_t(sourceY)));
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                screen[(y + row) * 640 + x + column] = rgb(bits[(sourceY + row) * 640 + sourceX + column]);
            }
        }
        int wrong = 0;
        for (int py = 0; py < 480; ++py) {
            for (int px = 0; px < 640; ++px) wrong += Host().Pixel(px, py) != screen[py * 640 + px];
        }
        // Restored before the assertion, which would leave the test at once and pass the setting
        // on to the next one.
        AllowWideLookUp(true);
        ASSERT_EQ(wrong, 0) << "round " << round << ": " << width << " x " << height << " at " << x << "," << y;
    }
    ReleaseDC(window, dc);
}
