#include "src/display/display.h"

// Until the frame buffer is composed a paint only begins and ends, which
// validates the window.
void PaintWindow(HWND window) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
}
