// Inside GDI's text code: the glyphs of a face and the fontconfig lookup.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "win16/gdi/text.h"

namespace gdi {

// A rendered glyph: 8-bit coverage rows, placed relative to the pen on the
// baseline (left to the right, top upwards).
struct Glyph {
    int16_t advance = 0;
    int16_t left = 0;
    int16_t top = 0;
    int16_t width = 0;
    int16_t rows = 0;
    std::vector<uint8_t> coverage;
};

// The glyph of a character of the program's 8-bit texts, which are ANSI
// (code page 1252).
const Glyph& GlyphOf(const Font* font, unsigned char character);

// The font file fontconfig offers for a family; empty when it offers none.
std::string MatchFontFile(const char* family, bool bold, int* faceIndex);

}  // namespace gdi
