// Rectangle operations on 8-bit images: a whole picture drawn with a key
// colour and clipped, and one rectangle copied between images.
#include <algorithm>
#include <cstddef>

#include "src/image/image.h"
#include "src/image/picture_read.h"

namespace {

struct Layout {
    int32_t width;
    int32_t height;  // rows, whatever the order
    bool bottomUp;
    int32_t stride;
};

// Sizes are read as the 16-bit values that the loaders guarantee.
Layout LayoutOf(const BITMAPINFOHEADER* header) {
    int16_t width = static_cast<int16_t>(header->biWidth);
    return Layout{width, image::PictureRows(header), static_cast<int16_t>(header->biHeight) >= 0,
                  DibStride(width, static_cast<int16_t>(header->biBitCount))};
}

bool EightBit(const BITMAPINFOHEADER* header) { return header->biBitCount == 8; }

// Where the rectangle's bottom-most row begins in the pixels, and the step
// that goes one row up the screen, for either row order.
ptrdiff_t BottomRowStart(const Layout& image, int32_t x, int32_t top, int32_t rows, LONG* step) {
    int32_t bottom = top + rows;  // exclusive
    ptrdiff_t row = image.bottomUp ? image.height - bottom : bottom - 1;
    *step = image.bottomUp ? image.stride : -image.stride;
    return row * image.stride + x;
}

}  // namespace

void DrawDibTransparent(const BITMAPINFOHEADER* dstHeader, BYTE* dstBits, int16_t x, int16_t y, const BYTE* srcBits,
                        const BITMAPINFOHEADER* srcHeader, BYTE key) {
    if (!EightBit(dstHeader) || !EightBit(srcHeader)) return;
    Layout dst = LayoutOf(dstHeader);
    Layout src = LayoutOf(srcHeader);
    int32_t left = std::max<int32_t>(x, 0);
    int32_t top = std::max<int32_t>(y, 0);
    int32_t right = std::min<int32_t>(x + src.width, dst.width);
    int32_t bottom = std::min<int32_t>(y + src.height, dst.height);
    if (right <= left || bottom <= top) return;
    int32_t columns = right - left;
    int32_t rows = bottom - top;
    LONG dstStep, srcStep;
    ptrdiff_t to = BottomRowStart(dst, left, top, rows, &dstStep);
    ptrdiff_t from = BottomRowStart(src, left - x, top - y, rows, &srcStep);
    TransparentBlit(dstBits + to, srcBits + from, DWORD(columns), DWORD(rows), dstStep, srcStep, key);
}

void CopyDibRect(const BITMAPINFOHEADER* dstHeader, BYTE* dstBits, const BYTE* srcBits,
                 const BITMAPINFOHEADER* srcHeader, int16_t x, int16_t y, int16_t width, int16_t height) {
    if (width <= 0 || height <= 0 || !EightBit(dstHeader) || !EightBit(srcHeader)) return;
    Layout dst = LayoutOf(dstHeader);
    Layout src = LayoutOf(srcHeader);
    LONG dstStep, srcStep;
    ptrdiff_t to = BottomRowStart(dst, x, y, height, &dstStep);
    ptrdiff_t from = BottomRowStart(src, x, y, height, &srcStep);
    OpaqueBlit(dstBits + to, srcBits + from, DWORD(width), DWORD(height), dstStep, srcStep);
}
