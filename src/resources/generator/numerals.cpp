// The dial's numerals and the maker's name, rasterised from an outline font
// without hinting, so that their shapes and placing are the font's own.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "src/resources/generator/artwork.h"
#include "src/resources/generator/clock_scene.h"

namespace artwork {

namespace {

// Text is laid out from glyph outlines and blended into a clock that is already rendered.
// DrawNumerals measures each numeral with InkBox to find its place, then SetText has FreeType
// render it, and FreeType hands the covered runs to AddSpans. All the text gathers in one
// Coverage, and the image changes only once every glyph has succeeded. The pixel size belongs to
// the shared face, so it must be set before any measuring or drawing that relies on it.
constexpr double Pi = 3.14159265358979323846;

struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<double> value;
};

void AddSpans(int y, int count, const FT_Span* spans, void* user) {
    auto* target = static_cast<Coverage*>(user);
    // FreeType counts rows upwards from the bottom and the canvas downwards from the top: at
    // height 355, y = 0 is row 354.
    const int row = target->height - 1 - y;
    if (row < 0 || row >= target->height) return;
    for (int i = 0; i < count; ++i) {
        for (int x = spans[i].x; x < spans[i].x + spans[i].len && x < target->width; ++x) {
            if (x < 0) continue;
            double& v = target->value[static_cast<size_t>(row) * target->width + x];
            // Taking the larger value keeps overlapping glyphs within 1, where a sum could pass
            // it.
            v = std::max(v, spans[i].coverage / 255.0);
        }
    }
}

struct Text {
    // Borrowed: DrawNumerals opens the face and releases it.
    FT_Face face;
    std::string characters;
    double tracking;  // extra advance between characters, pixels
};

// The ink box of a text set from pen position 0 on the baseline, in pixels
// with y upwards.
bool InkBox(const Text& text, double* left, double* right, double* bottom, double* top) {
    double pen = 0;
    bool first = true;
    for (char c : text.characters) {
        if (FT_Load_Char(text.face, static_cast<FT_ULong>(c), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            return false;
        }
        FT_BBox box;
        // Outline coordinates are in 64ths of a pixel. The control box also encloses the curves'
        // control points, so it may be slightly larger than the ink.
        FT_Outline_Get_CBox(&text.face->glyph->outline, &box);
        const double l = pen + box.xMin / 64.0, r = pen + box.xMax / 64.0;
        const double b = box.yMin / 64.0, t = box.yMax / 64.0;
        *left = first ? l : std::min(*left, l);
        *right = first ? r : std::max(*right, r);
        *bottom = first ? b : std::min(*bottom, b);
        *top = first ? t : std::max(*top, t);
        first = false;
        pen += text.face->glyph->advance.x / 64.0 + text.tracking;
    }
    // An empty text fails, and its four results stay unset.
    return !first;
}

// Sets a text with its ink box centred on (x, y), canvas coordinates.
bool SetText(const Text& text, double x, double y, Coverage& coverage) {
    double left, right, bottom, top;
    if (!InkBox(text, &left, &right, &bottom, &top)) return false;
    // With left 2, right 32 and x = 100 the pen starts at 83, so the ink runs from 85 to 115.
    double pen = x - (left + right) / 2;
    const double baseline = y + (bottom + top) / 2;  // canvas y of the baseline
    for (char c : text.characters) {
        if (FT_Load_Char(text.face, static_cast<FT_ULong>(c), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            return false;
        }
        FT_Outline* outline = &text.face->glyph->outline;
        // Moving the outline before rendering keeps the position to a 64th of a pixel.
        FT_Outline_Translate(outline, static_cast<FT_Pos>(std::lround(pen * 64)),
                             static_cast<FT_Pos>(std::lround((coverage.height - baseline) * 64)));
        FT_Raster_Params params{};
        params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
        params.gray_spans = AddSpans;
        params.user = &coverage;
        params.clip_box = FT_BBox{0, 0, coverage.width, coverage.height};
        FT_Outline_Render(text.face->glyph->library, outline, &params);
        // This step must match the one in InkBox, or the text drifts off centre.
        pen += text.face->glyph->advance.x / 64.0 + text.tracking;
    }
    return true;
}

}  // namespace

bool DrawNumerals(CoverageImage& image, double cx, double cy, const std::string& fontPath, std::string* error) {
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) {
        *error = "cannot start FreeType";
        return false;
    }
    FT_Face face;
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0) {
        *error = "cannot read the font " + fontPath;
        FT_Done_FreeType(library);
        return false;
    }
    Coverage coverage{image.width, image.height, std::vector<double>(image.colour.size(), 0.0)};
    bool ok = FT_Set_Pixel_Sizes(face, 0, 31) == 0;
    for (int hour = 1; hour <= 12 && ok; ++hour) {
        const Text text{face, std::to_string(hour), -2.0};
        double left, right, bottom, top;
        ok = InkBox(text, &left, &right, &bottom, &top);
        if (!ok) break;
        // Each numeral's box touches the same circle from inside, so wide
        // and narrow numerals keep one margin from the minute track.
        const double a = hour * 30 * Pi / 180;
        // At three o'clock the reach is half the width, at twelve half the height. A numeral 20
        // wide at three is centred at 121 - 10 = 111.
        const double reach = (right - left) / 2 * std::fabs(std::sin(a)) + (top - bottom) / 2 * std::fabs(std::cos(a));
        const double r = ClockGeometry::NumeralOuter - reach;
        ok = SetText(text, cx + r * std::sin(a), cy - r * std::cos(a), coverage);
    }
    ok = ok && FT_Set_Pixel_Sizes(face, 0, 12) == 0 && SetText(Text{face, "TINDO", 2.2}, cx, cy - 52, coverage);
    // Released before the result is checked, so success and failure both free them, the face ahead
    // of its library.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (!ok) {
        *error = "cannot draw the numerals with " + fontPath;
        return false;
    }
    for (size_t i = 0; i < image.colour.size(); ++i) {
        // Only the colour is blended; the clock's cover stays as rendered.
        if (coverage.value[i] > 0) image.colour[i] = Mix(image.colour[i], Cream, coverage.value[i]);
    }
    return true;
}

}  // namespace artwork
