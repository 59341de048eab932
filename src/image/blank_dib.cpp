// Blank images: zero pixels and the default colours repeated.
#include <cstring>

#include "src/image/image.h"

namespace {

constexpr DWORD HeaderAndFullTable = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);

}  // namespace

HGLOBAL CreateBlankDib(int16_t bitsPerPixel, int16_t width, int16_t height) {
    // Past 65535 bits a row's 16-bit length would wrap and the image be
    // smaller than its header says.
    if (width <= 0 || height <= 0 || bitsPerPixel <= 0 || DWORD(width) * DWORD(bitsPerPixel) + 31 >= 0x10000) {
        return HGLOBAL();
    }
    DWORD size = DWORD(DibStride(width, bitsPerPixel)) * DWORD(height);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, HeaderAndFullTable + size);
    if (!block) return HGLOBAL();
    BYTE* bytes = static_cast<BYTE*>(GlobalLock(block));
    if (bytes == nullptr) {
        GlobalFree(block);
        return HGLOBAL();
    }
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = WORD(bitsPerPixel);
    header.biCompression = BI_RGB;
    header.biSizeImage = size;
    header.biClrUsed = bitsPerPixel == 8 ? 256 : bitsPerPixel == 4 ? 16 : 0;
    std::memcpy(bytes, &header, sizeof header);
    RGBQUAD* table = reinterpret_cast<RGBQUAD*>(bytes + sizeof header);
    for (DWORD i = 0; i < header.biClrUsed; ++i)
        table[i] = DefaultColours[i % 16];
    GlobalUnlock(block);
    return block;
}
