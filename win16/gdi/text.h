// Text for controls: the dialog font ("MS Sans Serif" and friends, set in
// the faces built into the program at 96 dpi), measuring, word wrap and
// drawing. Internal to the platform: USER's dialogs, controls, message
// boxes and captions call it; the saver never does.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "win16/types.h"

namespace gdi {

struct Font;  // one face at one size, with its glyphs cached

struct FontMetrics {
    int16_t height;        // ascent + descent, the cell height
    int16_t ascent;        // baseline below the cell's top
    int16_t averageWidth;  // of "A".."Z" and "a".."z", rounded
};

// The face built in for a point size (96 dpi), bold or not, whatever the
// family. Never null: for a size not built in one line goes to standard
// error, and the font measures with fallback metrics and draws nothing.
const Font* FindFont(const char* family, int16_t points, bool bold);

FontMetrics MetricsOf(const Font* font);
bool CanDraw(const Font* font);

// Dialog base units as Windows computes them: the average width of the 52
// letters and the cell height. x pixels = units * x / 4, y pixels = units * y / 8.
struct BaseUnits {
    int16_t x;
    int16_t y;
};
BaseUnits DialogBaseUnits(const Font* font);

int16_t TextWidth(const Font* font, std::string_view text);

// Splits text into the lines that fit width: breaks at blanks, at "\r\n",
// "\n" and "\r"; a word wider than the line stands alone on its line.
std::vector<std::string_view> WrapText(const Font* font, std::string_view text, int16_t width);

enum class Align : uint8_t { Left, Center };

// Draws text anti-aliased in an RGB colour (0x00RRGGBB) onto the DC, clipped
// to box and to the DC's own clip. With wrap the text is broken into lines
// of the box's width, else it is one line; lines are aligned in the box from
// its top. The text's x and y are in the DC's logical coordinates.
void DrawTextInBox(HDC dc, const Font* font, std::string_view text, const RECT& box, uint32_t colour,
                   Align align, bool wrap);

// Draws one line with its cell's top-left corner at (x, y), clipped to clip.
void DrawTextLine(HDC dc, const Font* font, std::string_view text, int16_t x, int16_t y, const RECT& clip,
                  uint32_t colour);

// Forgets every font asked for and the line already written of a missing
// one, so that each test starts as a run does.
void ResetFonts();

}  // namespace gdi
