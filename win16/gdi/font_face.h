// Inside GDI's text code: the glyphs of a font.
#pragma once

#include "win16/gdi/glyph_table.h"
#include "win16/gdi/text.h"

namespace gdi {

// The glyph of a character of the program's 8-bit texts, which are ANSI
// (code page 1252).
const Glyph& GlyphOf(const Font* font, unsigned char character);

}  // namespace gdi
