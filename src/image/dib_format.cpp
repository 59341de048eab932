// The layout rules of a DIB block: row length, colour count, blank colours.
#include "src/image/image.h"
#include "src/image/picture_read.h"

// RGBQUAD stores blue first, so {0, 0, 128, 0} is dark red.
const RGBQUAD DefaultColours[16] = {
    {0, 0, 0, 0},     {0, 0, 128, 0},     {0, 128, 0, 0},     {0, 128, 128, 0},   {128, 0, 0, 0}, {128, 0, 128, 0},
    {128, 128, 0, 0}, {192, 192, 192, 0}, {128, 128, 128, 0}, {0, 0, 255, 0},     {0, 255, 0, 0}, {0, 255, 255, 0},
    {255, 0, 0, 0},   {255, 0, 255, 0},   {255, 255, 0, 0},   {255, 255, 255, 0},
};

// Rows are padded to whole 32-bit units: 5 pixels of 8 bits give 40 + 31 = 71, cut to 64 bits, 8
// bytes.
WORD DibStride(int16_t width, int16_t bitCount) {
    // Widened before the product, which would overflow an int; cut to 16 bits after.
    WORD bits = static_cast<WORD>(uint32_t(WORD(width)) * WORD(bitCount) + 31);
    return static_cast<WORD>((bits & ~31u) / 8);
}

// Zero means the full table up to 8 bits, 16 colours at 4 bits; at 24 bits it means no table.
WORD DibColourCount(const BITMAPINFOHEADER* header) {
    if (header->biClrUsed == 0 && header->biBitCount <= 8) return static_cast<WORD>(1u << header->biBitCount);
    return static_cast<WORD>(header->biClrUsed);
}

int16_t image::PictureRows(const BITMAPINFOHEADER* header) {
    int16_t height = static_cast<int16_t>(header->biHeight);
    return static_cast<int16_t>(height < 0 ? -height : height);
}

const BYTE* image::PictureBits(const BITMAPINFOHEADER* header) {
    return PictureBits(const_cast<BITMAPINFOHEADER*>(header));
}

// Uses biClrUsed as it stands, so a header with a table must have the count filled in; 256 colours
// after a 40-byte header put the pixels at 1064.
BYTE* image::PictureBits(BITMAPINFOHEADER* header) {
    return reinterpret_cast<BYTE*>(header) + header->biSize + 4 * header->biClrUsed;
}

DWORD image::PixelArea(const BITMAPINFOHEADER* header) {
    return DWORD(DibStride(int16_t(header->biWidth), int16_t(header->biBitCount))) * DWORD(PictureRows(header));
}
