// The display room: the off-screen frame buffer with its palette, the list of
// rectangles waiting to reach the screen, the frame cycle and the drift path.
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
// Copies every listed rectangle from the frame buffer to the same place on
// the target and empties the list.
void FlushDirtyRects(HDC target);

// Fills every free entry of the system palette with black once, so that the
// frame palette later lands on the same indices as the frame buffer's.
void BlackOutSystemPalette();

// The bodies of the first WM_SIZE, of WM_PAINT and of the palette messages
// of the saver window.
void SetUpFrameBuffer();
void PaintWindow(HWND window);
int16_t RealizeFramePalette(HWND window);
// A new bitmap of ScreenWidth x ScreenHeight for the frame buffer, the old
// one deleted and the dirty list emptied; 0, with the reason on standard
// error and the old bitmap kept, when none can be made.
BOOL ResizeFrameBuffer();
// At shutdown: the frame buffer's bitmap, its WinG device context and the
// frame palette.
void ReleaseFrameBuffer();

// The clock picture's top-left corner, relative to the centred 640 x 480
// picture area, for the frame being drawn.
extern POINT ClockPosition;
// From the clock picture's top-left corner to the centre of the hands; the
// alarm pictures move it.
extern POINT ClockPivot;
#define NORMAL_CLOCK_PIVOT_X 179
#define NORMAL_CLOCK_PIVOT_Y 177

// Places the clock for this frame and moves along the drift path when the
// clock is to wander.
void NextClockPosition();

// Draws one frame and copies what changed to the given device context:
// the clock's place, UpdateClock (the clock room's time and alarm), the
// palette, the clock face and its hands, the copy to the screen, and last
// the wipe of the clock, which reaches the screen with the next frame. A
// frame that would show what the screen shows already draws, realises and
// copies nothing.
void DrawFrame(HDC target);
// DrawFrame in two steps, so that a tick whose frame would show what the
// screen shows asks for no device context: PrepareFrame places the clock,
// reads the time and tells whether the frame must be drawn; ShowFrame then
// draws and copies it, and does nothing when PrepareFrame said no.
bool PrepareFrame();
void ShowFrame(HDC target);
// True when the screen surely shows the last frame copied and nothing is
// listed but what a frame at the same place copies anyway: until the time,
// the alarm or the pictures change, another frame would copy nothing.
bool FrameOnScreen();
// The screen no longer surely shows the last frame copied (a paint reaches
// only its update region): the next frame is drawn and copied whatever it
// shows.
void ForgetShownFrame();

// Whole degrees to radians, here and for the hands.
inline constexpr double DegreeFactor = 0.01745329277777778;

// The figure eight the clock's centre wanders along: offsets from the screen
// centre, as wide and high as the screen leaves beside the clock picture.
#define DRIFT_POINTS 1024

struct DriftPathRecord {
    int16_t count;
    int16_t* x;
    int16_t* y;
    int16_t index;
};

extern DriftPathRecord DriftPath;

// Computes the path before the first frame and again for each new screen
// size. 0, with the reason on standard error, when there is no clock
// picture object or no memory for the path: the saver cannot run.
BOOL BuildDriftPath();
// At shutdown.
void ReleaseDriftPath();
