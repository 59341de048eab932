/*
 * Converts points and sizes between display and framebuffer pixels, by the ratio of the two sizes
 * when reducing and by the whole factor scale.Up() otherwise.
 */
#include <cstdint>

#include "win16/host/scaling/scaling.h"

namespace scaling {

namespace {

// p of `to` display pixels in a framebuffer of `from`, rounding down.
int Shrink(int p, int from, int to) {
    int64_t scaled = int64_t(p) * from;
    int64_t q = scaled / to;
    // Division truncates toward zero, so negatives with a remainder drop one more: p = -1, from
    // 640, to 400 gives -1, then -2.
    return int((scaled % to != 0 && scaled < 0) ? q - 1 : q);
}

}  // namespace

void DisplayMapping::FromDisplay(int* x, int* y) const {
    if (reducing && displayWidth > 0 && displayHeight > 0) {
        *x = Shrink(*x, scale.reducedWidth, displayWidth);
        *y = Shrink(*y, scale.reducedHeight, displayHeight);
        return;
    }
    *x = Unscale(*x, scale.Up());
    *y = Unscale(*y, scale.Up());
}

void DisplayMapping::ToDisplay(int* x, int* y) const {
    // Doubling keeps the half-pixel middle whole: x = 639 of 640 on 320 gives 1279 * 320 / 1280 =
    // 319.
    if (reducing && scale.reducedWidth > 0 && scale.reducedHeight > 0) {
        *x = int((2 * int64_t(*x) + 1) * displayWidth / (2 * int64_t(scale.reducedWidth)));
        *y = int((2 * int64_t(*y) + 1) * displayHeight / (2 * int64_t(scale.reducedHeight)));
        return;
    }
    // To the middle of the block that shows the pixel.
    const int up = scale.Up();
    *x = *x * up + up / 2;
    *y = *y * up + up / 2;
}

void DisplayMapping::ScreenSize(int* width, int* height) const {
    // Reducing overwrites the size passed in; otherwise it is divided in place.
    if (reducing) {
        *width = scale.reducedWidth;
        *height = scale.reducedHeight;
        return;
    }
    *width /= scale.Up();
    *height /= scale.Up();
}

}  // namespace scaling
