// The pixels of a one-pixel line, shared by every kind of line GDI draws.
#pragma once

#include <cstdlib>

namespace gdi {

// Calls plot(x, y) for each pixel from (x0, y0) up to, but not including,
// (x1, y1): joined lines then meet without a pixel drawn twice.
template <class Plot>
void WalkLine(int x0, int y0, int x1, int y1, Plot plot) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        plot(x0, y0);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

}  // namespace gdi
