// The layout rules of a DIB block: row length, colour count, blank colours.
#include "src/image/image.h"

const RGBQUAD DefaultColours[16] = {
    {0, 0, 0, 0},       {0, 0, 128, 0},   {0, 128, 0, 0},   {0, 128, 128, 0},
    {128, 0, 0, 0},     {128, 0, 128, 0}, {128, 128, 0, 0}, {192, 192, 192, 0},
    {128, 128, 128, 0}, {0, 0, 255, 0},   {0, 255, 0, 0},   {0, 255, 255, 0},
    {255, 0, 0, 0},     {255, 0, 255, 0}, {255, 255, 0, 0}, {255, 255, 255, 0},
};

WORD DibStride(int16_t width, int16_t bitCount) {
    WORD bits = static_cast<WORD>(WORD(width) * WORD(bitCount) + 31);
    return static_cast<WORD>((bits & ~31u) / 8);
}

WORD DibColourCount(const BITMAPINFOHEADER* header) {
    if (header->biClrUsed == 0 && header->biBitCount <= 8) return static_cast<WORD>(1u << header->biBitCount);
    return static_cast<WORD>(header->biClrUsed);
}
