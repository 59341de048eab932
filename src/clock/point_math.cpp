/*
 * Vertex arithmetic for the hands, in which a shape must be rotated before it is offset, because
 * RotatePoints turns about the origin.
 */
#include <cmath>

#include "src/clock/clock.h"
#include "src/display/display.h"

// With y growing downwards a positive angle turns clockwise: (0, 10) turned by 90 degrees lands on
// (-10, 0).
void RotatePoints(const FloatPoint* in, POINT* out, int16_t n, int16_t angle) {
    float sn = static_cast<float>(std::sin(angle * DegreeFactor));
    float cs = static_cast<float>(std::cos(angle * DegreeFactor));
    for (int16_t i = 0; i < n; ++i) {
        // Truncated straight from the unrounded result: -9.9999999 gives -9.
        double x = double{in[i].x} * cs - double{in[i].y} * sn;
        double y = double{in[i].x} * sn + double{in[i].y} * cs;
        out[i] = POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    }
}

void OffsetPoints(POINT* points, int16_t n, int16_t dx, int16_t dy) {
    for (int16_t i = 0; i < n; ++i) {
        points[i].x = static_cast<int16_t>(points[i].x + dx);
        points[i].y = static_cast<int16_t>(points[i].y + dy);
    }
}

// Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
int16_t RoundCoord(float v) {
    float f = std::floor(v);
    return static_cast<int16_t>(v - f >= 0.5f ? f + 1 : f);
}
