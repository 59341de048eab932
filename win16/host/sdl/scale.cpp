#include "win16/host/sdl/scale.h"

#include <algorithm>

namespace sdl_host {

namespace {

// The framebuffer for a display smaller than the picture area: the picture
// area's size in the direction that binds, the display's shape in the other.
PixelScale Reduce(int width, int height) {
    PixelScale scale;
    // 640 / width against 480 / height, in whole numbers.
    if (int64_t(PictureAreaWidth) * height >= int64_t(PictureAreaHeight) * width) {
        scale.reducedWidth = PictureAreaWidth;
        scale.reducedHeight = int((int64_t(height) * PictureAreaWidth + width / 2) / width);
    } else {
        scale.reducedHeight = PictureAreaHeight;
        scale.reducedWidth = int((int64_t(width) * PictureAreaHeight + height / 2) / height);
    }
    scale.reducedWidth = std::min(scale.reducedWidth, ReducedMostWidth);
    scale.reducedHeight = std::min(scale.reducedHeight, ReducedMostHeight);
    return scale;
}

}  // namespace

PixelScale ChooseScale(int width, int height, int asked) {
    PixelScale scale;
    if (width > 0 && height > 0 && (width < PictureAreaWidth || height < PictureAreaHeight)) {
        return Reduce(width, height);
    }
    int most = std::max(1, std::min(width, height));
    if (asked > 0) {
        scale.up = std::min(asked, most);
        return scale;
    }
    while (width / (scale.up + 1) >= AutoScaleMinWidth && height / (scale.up + 1) >= AutoScaleMinHeight) {
        ++scale.up;
    }
    return scale;
}

int Unscale(int physical, int scale) {
    int q = physical / scale;
    return (physical % scale != 0 && physical < 0) ? q - 1 : q;
}

namespace {

// One row of n pixels widened k times; a constant k lets the compiler unroll
// and vectorise the common factors.
template <int K>
uint32_t* Widen(const uint32_t* source, int n, uint32_t* out) {
    for (int x = 0; x < n; ++x) {
        for (int k = 0; k < K; ++k) {
            out[k] = source[x];
        }
        out += K;
    }
    return out;
}

uint32_t* WidenBy(const uint32_t* source, int n, int scale, uint32_t* out) {
    switch (scale) {
    case 1: return std::copy(source, source + n, out);
    case 2: return Widen<2>(source, n, out);
    case 3: return Widen<3>(source, n, out);
    case 4: return Widen<4>(source, n, out);
    default:
        for (int x = 0; x < n; ++x) {
            out = std::fill_n(out, scale, source[x]);
        }
        return out;
    }
}

}  // namespace

void ScaleUp(const uint32_t* from, int fromPitch, const host::Rect& r, int scale, uint32_t* to, int toPitch) {
    for (int y = r.y; y < r.y + r.height; ++y) {
        const uint32_t* source = from + static_cast<size_t>(y) * fromPitch + r.x;
        uint32_t* first = to + static_cast<size_t>(y) * scale * toPitch + static_cast<size_t>(r.x) * scale;
        uint32_t* end = WidenBy(source, r.width, scale, first);
        // The other rows of the block repeat the first.
        for (int row = 1; row < scale; ++row) {
            std::copy(first, end, first + static_cast<size_t>(row) * toPitch);
        }
    }
}

}  // namespace sdl_host
