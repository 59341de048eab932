#include "src/display/display.h"
#include "src/image/image.h"
#include "src/shell/shell.h"

// The class has no background brush: what a paint does not draw keeps what
// the screen showed, and only the first paint blacks the screen.
void PaintWindow(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (FrameBuffer.hPalette) {
        SelectPalette(dc, FrameBuffer.hPalette, FALSE);
    }
    RealizePalette(dc);
    if (!FrameBuffer.firstPaintDone) {
        PatBlt(dc, 0, 0, ScreenWidth, ScreenHeight, BLACKNESS);
        FrameBuffer.firstPaintDone = 1;
        if (FrameBuffer.hdc && Background) {
            Background->RestoreAll();
        }
    }
    if (FrameBuffer.hdc) {
        // Drawn whatever the screen shows, and copied again in full by the
        // next tick, since a paint reaches only its update region.
        ForgetShownFrame();
        DrawFrame(dc);
        ForgetShownFrame();
    }
    EndPaint(window, &paint);
}
