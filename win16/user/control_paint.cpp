// The small drawing operations controls are made of, over GDI's RGB drawing.
#include "win16/user/control_paint.h"

#include "win16/gdi/device.h"

namespace dialogs {

namespace {

gdi::Box BoxOf(const RECT& rect) { return gdi::Box{rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

void Fill(HDC dc, const RECT& rect, uint32_t rgb) { gdi::FillBox(dc, BoxOf(rect), rgb); }

void Frame(HDC dc, const RECT& rect, uint32_t rgb) { gdi::FrameBox(dc, BoxOf(rect), rgb); }

void HorizontalLine(HDC dc, int16_t x0, int16_t x1, int16_t y, uint32_t rgb) {
    // The box's right and bottom edges lie outside the fill, so y + 1 gives a single row: x0 2, x1
    // 5 and y 7 colour pixels 2, 3 and 4 of row 7.
    gdi::FillBox(dc, gdi::Box{x0, y, x1, y + 1}, rgb);
}

void VerticalLine(HDC dc, int16_t x, int16_t y0, int16_t y1, uint32_t rgb) {
    gdi::FillBox(dc, gdi::Box{x, y0, x + 1, y1}, rgb);
}

void FocusFrame(HDC dc, const RECT& rect) {
    // Every other pixel, continuing the pattern round the corners.
    int phase = 0;
    // The four loops share phase and walk clockwise from the top left, each starting one pixel
    // past the corner just visited, so the alternation doesn't slip there. A rectangle 4 wide and
    // 3 high takes 4 + 2 + 3 + 1 = 10 steps and gets 5 dots.
    auto dot = [&](int x, int y) {
        if (phase++ % 2 == 0) {
            gdi::SetPixelRgb(dc, x, y, kTextColour);
        }
    };
    for (int x = rect.left; x < rect.right; ++x) {
        dot(x, rect.top);
    }
    for (int y = rect.top + 1; y < rect.bottom; ++y) {
        dot(rect.right - 1, y);
    }
    for (int x = rect.right - 2; x >= rect.left; --x) {
        dot(x, rect.bottom - 1);
    }
    for (int y = rect.bottom - 2; y > rect.top; --y) {
        dot(rect.left, y);
    }
}

// Negative dx or dy shrink the rectangle; the sums are made in int, so each edge is cast back.
RECT Inflate(const RECT& rect, int16_t dx, int16_t dy) {
    return RECT{static_cast<int16_t>(rect.left - dx), static_cast<int16_t>(rect.top - dy),
                static_cast<int16_t>(rect.right + dx), static_cast<int16_t>(rect.bottom + dy)};
}

}  // namespace dialogs
