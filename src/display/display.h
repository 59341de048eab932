// The display room: the off-screen frame buffer with its palette, the list of
// rectangles waiting to reach the screen, and the frame cycle.
#pragma once

#include "win16/windows.h"

// Header and 256-entry colour table of the frame buffer image, laid out as a
// BITMAPINFO with its table.
struct FrameBufferInfo {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
};

// A LOGPALETTE with room for all 256 entries.
struct FramePaletteData {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[256];
};

struct FrameBufferRecord {
    FrameBufferInfo info;
    FramePaletteData palette;
    HPALETTE hPalette;
    HDC hdc;  // the WinG device context; non-zero once the frame buffer exists
    HBITMAP oldBitmap;
    BYTE* bits;
    int32_t orientation;  // +1 rows bottom-up, -1 top-down
    WORD firstPaintDone;
};

extern FrameBufferRecord FrameBuffer;

struct DirtyRect {
    int16_t x;
    int16_t y;
    int16_t width;
    int16_t height;
};

#define DIRTY_RECT_CAPACITY 512

struct DirtyRectListRecord {
    DirtyRect entries[DIRTY_RECT_CAPACITY];
    int16_t count;
};

extern DirtyRectListRecord DirtyRectList;

// Lists a changed rectangle of the frame buffer. A full list is a fault: it
// is emptied, reported, and the quit is posted.
void PushDirtyRect(int16_t x, int16_t y, int16_t width, int16_t height);
void ClearDirtyRects();

// Fills every free entry of the system palette with black once, so that the
// frame palette later lands on the same indices as the frame buffer's.
void BlackOutSystemPalette();

// The bodies of WM_SIZE, WM_PAINT and the palette messages of the saver window.
void SetUpFrameBuffer();
void PaintWindow(HWND window);
int16_t RealizeFramePalette(HWND window);

// Draws one frame and copies what changed to the given device context.
void DrawFrame(HDC target);
