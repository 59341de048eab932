// A rectangle of pixels GDI draws into: the host's 32-bit framebuffer or an
// 8-bit index bitmap. Rows are addressed top-down; a bottom-up bitmap simply
// has a negative stride.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gdi {

enum class PixelKind : uint8_t { Rgb32, Index8 };

struct Surface {
    PixelKind kind = PixelKind::Rgb32;
    uint8_t* top = nullptr;   // the first byte of row 0, the top row
    ptrdiff_t stride = 0;     // bytes from one row to the next one down
    int width = 0;
    int height = 0;

    bool Valid() const { return top != nullptr && width > 0 && height > 0; }
    uint32_t* Row32(int y) const { return reinterpret_cast<uint32_t*>(top + stride * y); }
    uint8_t* Row8(int y) const { return top + stride * y; }
};

}  // namespace gdi
