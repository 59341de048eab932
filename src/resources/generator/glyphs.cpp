// The dialog faces' glyphs, rendered with FreeType as a screen at 96 dpi
// shows them (hinted, 8-bit coverage), for every byte of the ANSI code page,
// and written as the C++ table GDI draws its text from.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "src/resources/generator/artwork.h"
#include "win16/kernel/code_page.h"

namespace artwork {

namespace {

// A point is 1/72 inch, so 12 points come to 16 pixels at this resolution.
constexpr int kDpi = 96;

struct RenderedGlyph {
    // All in whole pixels; top counts upwards from the baseline to the bitmap's first row.
    int advance = 0, left = 0, top = 0, width = 0, rows = 0;
    long ink = -1;  // offset of its coverage in the shared bytes; -1 for none
};

struct RenderedFace {
    int points = 0;
    bool bold = false;
    int ascent = 0, height = 0;
    RenderedGlyph glyphs[256];
};

// FreeType's metrics are in 64ths of a pixel. Adding 63 before the shift rounds up: 64 gives 1, 65
// gives 2.
int CeilPixels(FT_Pos value) { return static_cast<int>((value + 63) >> 6); }

// Glyphs with the same coverage (the missing-glyph box above all) share
// their bytes.
long Store(std::vector<uint8_t>& ink, std::map<std::vector<uint8_t>, long>& known, std::vector<uint8_t> bytes) {
    // The key is the coverage alone, without its dimensions. Two glyphs of different shape may
    // share bytes, since each keeps its own width and rows.
    auto found = known.find(bytes);
    if (found != known.end()) return found->second;
    const long offset = static_cast<long>(ink.size());
    ink.insert(ink.end(), bytes.begin(), bytes.end());
    known.emplace(std::move(bytes), offset);
    return offset;
}

// The ink and the map of known coverage are passed in from outside, so glyphs are shared across
// faces as well as within one.
bool RenderFace(FT_Library library, const FaceRequest& request, RenderedFace& out, std::vector<uint8_t>& ink,
                std::map<std::vector<uint8_t>, long>& known, std::string* error) {
    FT_Face face;
    if (FT_New_Face(library, request.fontPath.c_str(), 0, &face) != 0) {
        *error = "cannot read the font " + request.fontPath;
        return false;
    }
    // The size is given in 64ths of a point, and a width of 0 means the same as the height.
    if (FT_Set_Char_Size(face, 0, request.points * 64, kDpi, kDpi) != 0) {
        *error = "cannot size the font " + request.fontPath;
        FT_Done_Face(face);
        return false;
    }
    out.points = request.points;
    out.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    out.ascent = CeilPixels(face->size->metrics.ascender);
    // The descender is negative below the baseline, hence the sign change. Both parts round up
    // separately: an ascender of 930 and a descender of -250 give 15 + 4 = 19 rows.
    out.height = out.ascent + CeilPixels(-face->size->metrics.descender);
    for (int byte = 0; byte < 256; ++byte) {
        RenderedGlyph& glyph = out.glyphs[byte];
        if (FT_Load_Char(face, kernel::AnsiToUnicode(static_cast<unsigned char>(byte)), FT_LOAD_RENDER) != 0) {
            // A byte that fails to load keeps its defaults, zero advance and no ink, and the face
            // still succeeds.
            continue;
        }
        const FT_GlyphSlot slot = face->glyph;
        // Rounded to the nearest pixel: 479 becomes 7 and 480 becomes 8.
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        const FT_Bitmap& bitmap = slot->bitmap;
        // The advance is already set, so a space still moves the pen although it has no ink.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) continue;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        std::vector<uint8_t> bytes(static_cast<size_t>(glyph.width) * glyph.rows);
        for (int row = 0; row < glyph.rows; ++row) {
            // Rows in FreeType's bitmap lie pitch bytes apart, which can be more than the width;
            // copying row by row drops that padding.
            std::memcpy(&bytes[static_cast<size_t>(row) * glyph.width], bitmap.buffer + row * bitmap.pitch,
                        static_cast<size_t>(glyph.width));
        }
        glyph.ink = Store(ink, known, std::move(bytes));
    }
    FT_Done_Face(face);
    return true;
}

// The order of output matters: the glyph arrays point into kInk and kFaces points at the glyph
// arrays, so each must be declared before it is used.
bool WriteTable(const std::string& path, const std::vector<RenderedFace>& faces, const std::vector<uint8_t>& ink) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    std::fputs(
        "// Made at build time by the resource generator (src/resources/generator/).\n"
        "#include \"win16/gdi/glyph_table.h\"\n\nnamespace gdi {\n\nnamespace {\n\n"
        "const uint8_t kInk[] =\n",
        out);
    WriteByteLiteral(out, ink);
    std::fputs(";\n\n", out);
    for (size_t f = 0; f < faces.size(); ++f) {
        std::fprintf(out, "// %d pt%s\nconst Glyph kFace%zu[256] = {\n", faces[f].points, faces[f].bold ? " bold" : "",
                     f);
        for (const RenderedGlyph& g : faces[f].glyphs) {
            std::fprintf(out, "    {%d, %d, %d, %d, %d, ", g.advance, g.left, g.top, g.width, g.rows);
            if (g.ink < 0) {
                std::fputs("nullptr},\n", out);
            } else {
                // Ink is recorded as an offset rather than a pointer, so it stayed valid while the
                // vector grew and can be written out directly.
                std::fprintf(out, "kInk + %ld},\n", g.ink);
            }
        }
        std::fputs("};\n\n", out);
    }
    std::fputs("const EmbeddedFace kFaces[] = {\n", out);
    for (size_t f = 0; f < faces.size(); ++f) {
        std::fprintf(out, "    {%d, %s, %d, %d, kFace%zu},\n", faces[f].points, faces[f].bold ? "true" : "false",
                     faces[f].ascent, faces[f].height, f);
    }
    std::fputs("};\n\n}  // namespace\n\nconst std::span<const EmbeddedFace> kEmbeddedFaces{kFaces};\n\n"
               "}  // namespace gdi\n",
               out);
    return std::fclose(out) == 0;
}

}  // namespace

bool WriteGlyphTable(const std::string& path, const std::vector<FaceRequest>& requests, std::string* error) {
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) {
        *error = "cannot start FreeType";
        return false;
    }
    std::vector<RenderedFace> faces(requests.size());
    std::vector<uint8_t> ink;
    std::map<std::vector<uint8_t>, long> known;
    bool ok = true;
    // Stops at the first face that fails, so the error message is the one for that face.
    for (size_t i = 0; i < requests.size() && ok; ++i) {
        ok = RenderFace(library, requests[i], faces[i], ink, known, error);
    }
    // The rendered faces hold only numbers and offsets into ink, so the library can go before the
    // table is written.
    FT_Done_FreeType(library);
    // The output is opened only once every face has rendered; a bad font leaves an existing file
    // untouched.
    if (ok && !WriteTable(path, faces, ink)) {
        *error = "cannot write " + path;
        ok = false;
    }
    return ok;
}

}  // namespace artwork
