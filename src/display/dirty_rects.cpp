#include "src/display/display.h"
#include "src/display/rect_cover.h"
#include "src/shell/shell.h"

DirtyRectListRecord DirtyRectList;

void PushDirtyRect(int16_t x, int16_t y, int16_t width, int16_t height) {
    // Emptied before the box: frames go on pushing inside its modal loop and
    // must not raise it again. A loop, because those frames may fill it anew.
    while (DirtyRectList.count >= DIRTY_RECT_CAPACITY) {
        DirtyRectList.count = 0;
        MessageBox(HWND(), "Out of Dirty Rectangle Space!!", "Internal Error", MB_OK);
        PostQuitMessage(0);
    }
    DirtyRectList.entries[DirtyRectList.count] = DirtyRect{x, y, width, height};
    ++DirtyRectList.count;
}

void ClearDirtyRects() { DirtyRectList.count = 0; }

void FlushDirtyRects(HDC target) {
    // Rectangles that overlap mostly go out as one request: the clock wiped
    // at its last place and drawn at its next, a pixel or two apart.
    const BITMAPINFOHEADER& h = FrameBuffer.info.bmiHeader;
    int height = h.biHeight < 0 ? -int(h.biHeight) : int(h.biHeight);
    int16_t n = display::CoverRects(DirtyRectList.entries, DirtyRectList.count, int(h.biWidth), height);
    for (int16_t i = 0; i < n; ++i) {
        const DirtyRect& r = DirtyRectList.entries[i];
        WinGBitBlt(target, r.x, r.y, r.width, r.height, FrameBuffer.hdc, r.x, r.y);
    }
    DirtyRectList.count = 0;
}
