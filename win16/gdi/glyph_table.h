// Inside GDI's text code: the glyphs of the dialog faces, rendered when the
// program is built (by the generator in src/resources/generator, a program
// of the build machine) and compiled in, so that no font is read at run time
// and every system draws the same pixels.
#pragma once

#include <cstdint>
#include <span>

namespace gdi {

// A rendered glyph: 8-bit coverage rows, placed relative to the pen on the
// baseline (left to the right, top upwards).
struct Glyph {
    int16_t advance;
    int16_t left;
    int16_t top;
    int16_t width;
    int16_t rows;
    const uint8_t* coverage;  // width x rows bytes; null when the glyph has no ink
};

// One face at one size, its glyphs indexed by the ANSI byte (code page 1252).
struct EmbeddedFace {
    int16_t points;  // at 96 dpi
    bool bold;
    int16_t ascent;  // the baseline below the cell's top
    int16_t height;  // ascent + descent
    const Glyph* glyphs;  // 256 of them
};

extern const std::span<const EmbeddedFace> kEmbeddedFaces;

}  // namespace gdi
