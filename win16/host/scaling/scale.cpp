#include "win16/host/scaling/scaling.h"

#include <algorithm>
#include <cstdint>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace scaling {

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

#if defined(__x86_64__)

// Both rows of a 2 x 2 block at once, with stores that bypass the cache: the
// display's server reads them from memory anyway, and an ordinary store to
// a line not cached first reads the line from memory, twice the traffic.
// False, writing nothing, when the rows cannot take such stores.
bool DoubleIntoTwoRows(const uint32_t* source, int n, uint32_t* first, uint32_t* second) {
    auto at = [](const uint32_t* p) { return reinterpret_cast<uintptr_t>(p) % 16; };
    if (at(first) != at(second) || at(first) % 8 != 0) {
        return false;
    }
    int x = 0;
    if (at(first) != 0 && n > 0) {
        first[0] = first[1] = second[0] = second[1] = source[0];
        x = 1;
    }
    for (; x + 4 <= n; x += 4) {
        __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        __m128i low = _mm_unpacklo_epi32(four, four);
        __m128i high = _mm_unpackhi_epi32(four, four);
        _mm_stream_si128(reinterpret_cast<__m128i*>(first + 2 * x), low);
        _mm_stream_si128(reinterpret_cast<__m128i*>(first + 2 * x + 4), high);
        _mm_stream_si128(reinterpret_cast<__m128i*>(second + 2 * x), low);
        _mm_stream_si128(reinterpret_cast<__m128i*>(second + 2 * x + 4), high);
    }
    for (; x < n; ++x) {
        first[2 * x] = first[2 * x + 1] = second[2 * x] = second[2 * x + 1] = source[x];
    }
    return true;
}

#endif

}  // namespace

void ScaleUp(const uint32_t* from, int fromPitch, const host::Rect& r, int scale, uint32_t* to, int toPitch) {
    for (int y = r.y; y < r.y + r.height; ++y) {
        const uint32_t* source = from + static_cast<size_t>(y) * fromPitch + r.x;
        uint32_t* first = to + static_cast<size_t>(y) * scale * toPitch + static_cast<size_t>(r.x) * scale;
#if defined(__x86_64__)
        if (scale == 2 && DoubleIntoTwoRows(source, r.width, first, first + toPitch)) {
            continue;
        }
#endif
        uint32_t* end = WidenBy(source, r.width, scale, first);
        // The other rows of the block repeat the first.
        for (int row = 1; row < scale; ++row) {
            std::copy(first, end, first + static_cast<size_t>(row) * toPitch);
        }
    }
#if defined(__x86_64__)
    // The streamed stores reach memory before the display is told of them.
    _mm_sfence();
#endif
}

}  // namespace scaling
