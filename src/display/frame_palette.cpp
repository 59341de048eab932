/*
 * Realises the frame palette for a window and invalidates all of it when entries were remapped,
 * returning their number.
 */
#include "src/display/display.h"

int16_t RealizeFramePalette(HWND window) {
    HDC dc = GetDC(window);
    if (FrameBuffer.hPalette) {
        SelectPalette(dc, FrameBuffer.hPalette, FALSE);
    }
    int16_t changed = int16_t(RealizePalette(dc));
    ReleaseDC(window, dc);
    if (changed != 0) {
        InvalidateRect(window, nullptr, TRUE);
    }
    return changed;
}
