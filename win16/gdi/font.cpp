// Fonts are the faces built into the program (see glyph_table.h). Every
// family is set in the one sans-serif face, as a machine without Windows'
// own fonts shows "MS Sans Serif" and "System"; the point size and the
// weight choose among the sizes built in.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "win16/gdi/font_face.h"

namespace gdi {

struct Font {
    std::string family;
    int16_t points = 0;
    bool bold = false;
    const EmbeddedFace* face = nullptr;
    FontMetrics metrics{};
    // What a face-less font measures each character with.
    Glyph blank{};
};

namespace {

// What a face-less font measures with: the VGA system font's cell.
constexpr FontMetrics kFallbackMetrics{13, 10, 6};

std::vector<std::unique_ptr<Font>> fonts;
bool warned = false;

const EmbeddedFace* BuiltInFace(int16_t points, bool bold) {
    for (const EmbeddedFace& face : kEmbeddedFaces) {
        if (face.points == points && face.bold == bold) {
            return &face;
        }
    }
    return nullptr;
}

void MeasureFace(Font& font) {
    font.metrics.ascent = font.face->ascent;
    font.metrics.height = font.face->height;
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    int total = 0;
    for (const char* p = letters; *p; ++p) {
        total += GlyphOf(&font, static_cast<unsigned char>(*p)).advance;
    }
    font.metrics.averageWidth = static_cast<int16_t>((total + 26) / 52);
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
    font->face = BuiltInFace(points, bold);
    font->metrics = kFallbackMetrics;
    if (font->face) {
        MeasureFace(*font);
    } else if (!warned) {
        warned = true;
        std::fprintf(stderr, "tindo: no font built in for \"%s\" %d pt%s; its text will not be drawn\n", name,
                     points, bold ? " bold" : "");
    }
    font->blank.advance = font->metrics.averageWidth;
    fonts.push_back(std::move(font));
    return fonts.back().get();
}

FontMetrics MetricsOf(const Font* font) { return font->metrics; }

bool CanDraw(const Font* font) { return font->face != nullptr; }

BaseUnits DialogBaseUnits(const Font* font) { return {font->metrics.averageWidth, font->metrics.height}; }

const Glyph& GlyphOf(const Font* font, unsigned char character) {
    return font->face ? font->face->glyphs[character] : font->blank;
}

void ResetFonts() {
    fonts.clear();
    warned = false;
}

}  // namespace gdi
