// Loads faces with FreeType at 96 dpi, the resolution of a VGA screen with
// Windows' small fonts, and keeps their glyphs for the run.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "win16/gdi/font_face.h"
#include "win16/kernel/code_page.h"

namespace gdi {

// One family, size and weight. A null face marks a font that can be measured but not drawn. The
// list holds each font by pointer, so the addresses FindFont returns stay good as it grows.
struct Font {
    std::string family;
    int16_t points = 0;
    bool bold = false;
    FT_Face face = nullptr;
    FontMetrics metrics{};
    // Glyphs are rendered the first time they are asked for.
    mutable Glyph glyphs[256];
    // Mutable because GlyphOf fills the cache through a const Font.
    mutable bool rendered[256] = {};
};

namespace {

constexpr int kDpi = 96;
// What a face-less font measures with: the VGA system font's cell.
constexpr FontMetrics kFallbackMetrics{13, 10, 6};

FT_Library library = nullptr;
std::vector<std::unique_ptr<Font>> fonts;
bool warned = false;

// Rounds up from FreeType's 64ths of a pixel: 64 gives 1 and 65 gives 2.
int16_t CeilPixels(FT_Pos value) { return static_cast<int16_t>((value + 63) >> 6); }

// Sets font.face only when every step worked, so after a failure the font still counts as having
// no face.
bool OpenFace(Font& font) {
    int index = 0;
    std::string file = MatchFontFile(font.family.c_str(), font.bold, &index);
    if (file.empty()) {
        return false;
    }
    if (!library && FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0) {
        return false;
    }
    // The size is in 64ths of a point, and a width of 0 means the same as the height. At 96 dpi, 8
    // points come to about 10.7 pixels.
    if (FT_Set_Char_Size(face, 0, font.points * 64, kDpi, kDpi) != 0) {
        FT_Done_Face(face);
        return false;
    }
    font.face = face;
    return true;
}

// Needs the face to be open, as it renders all 52 letters through GlyphOf to add up their
// advances.
void MeasureFace(Font& font) {
    const FT_Size_Metrics& size = font.face->size->metrics;
    font.metrics.ascent = CeilPixels(size.ascender);
    // FreeType gives the descender as a negative number, so it is negated before being rounded up.
    font.metrics.height = static_cast<int16_t>(font.metrics.ascent + CeilPixels(-size.descender));
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    int total = 0;
    for (const char* p = letters; *p; ++p) {
        total += GlyphOf(&font, static_cast<unsigned char>(*p)).advance;
    }
    // Adding half of 52 rounds to the nearest: a total of 340 gives 366 / 52 = 7.
    font.metrics.averageWidth = static_cast<int16_t>((total + 26) / 52);
}

void RenderGlyph(const Font& font, unsigned char character, Glyph& glyph) {
    if (FT_Load_Char(font.face, kernel::AnsiToUnicode(character), FT_LOAD_RENDER) != 0) {
        return;
    }
    FT_GlyphSlot slot = font.face->glyph;
    // Set before the check for an empty bitmap, so that a space still moves the text on.
    glyph.advance = static_cast<int16_t>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) {
        return;
    }
    glyph.left = static_cast<int16_t>(slot->bitmap_left);
    glyph.top = static_cast<int16_t>(slot->bitmap_top);
    glyph.width = static_cast<int16_t>(bitmap.width);
    glyph.rows = static_cast<int16_t>(bitmap.rows);
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.rows);
    for (int row = 0; row < glyph.rows; ++row) {
        // Copied row by row because FreeType's pitch can differ from the width; the slot itself is
        // reused by the next character loaded.
        std::memcpy(&glyph.coverage[static_cast<size_t>(row) * glyph.width], bitmap.buffer + row * bitmap.pitch,
                    static_cast<size_t>(glyph.width));
    }
}

}  // namespace

const Font* FindFont(const char* family, int16_t points, bool bold) {
    const char* name = family ? family : "";
    for (const auto& font : fonts) {
        if (font->family == name && font->points == points && font->bold == bold) {
            return font.get();
        }
    }
    auto font = std::make_unique<Font>();
    font->family = name;
    font->points = points;
    font->bold = bold;
    font->metrics = kFallbackMetrics;
    if (points > 0 && OpenFace(*font)) {
        MeasureFace(*font);
    } else if (!warned) {
        warned = true;
        std::fprintf(stderr, "tindo: no font found for \"%s\" %d pt; dialog text will not be drawn\n", name,
                     points);
    }
    // A font that could not be opened is kept as well, so asking for it again finds it here
    // instead of searching for a file once more.
    fonts.push_back(std::move(font));
    return fonts.back().get();
}

FontMetrics MetricsOf(const Font* font) { return font->metrics; }

bool CanDraw(const Font* font) { return font->face != nullptr; }

BaseUnits DialogBaseUnits(const Font* font) { return {font->metrics.averageWidth, font->metrics.height}; }

const Glyph& GlyphOf(const Font* font, unsigned char character) {
    Glyph& glyph = font->glyphs[character];
    if (!font->rendered[character]) {
        // Marked before rendering, so a character that fails to load is not tried again.
        font->rendered[character] = true;
        if (font->face) {
            RenderGlyph(*font, character, glyph);
        } else {
            // Without a face the glyph has no pixels but still an advance, so text can be
            // measured.
            glyph.advance = font->metrics.averageWidth;
        }
    }
    return glyph;
}

void ResetFonts() {
    // Faces go before the library that owns them. Every Font pointer handed out earlier is invalid
    // after this.
    for (auto& font : fonts) {
        if (font->face) {
            FT_Done_Face(font->face);
        }
    }
    fonts.clear();
    if (library) {
        FT_Done_FreeType(library);
        library = nullptr;
    }
    warned = false;
}

}  // namespace gdi
