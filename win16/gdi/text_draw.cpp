// Drawing control texts: the glyphs' coverage blended into the 32-bit screen,
// or, on an 8-bit bitmap, the nearest colour wherever a glyph covers more
// than half a pixel.
#include "win16/gdi/device.h"
#include "win16/gdi/font_face.h"

namespace gdi {

namespace {

// Mixes each 8-bit channel by alpha out of 255; adding 127 rounds to nearest. Black under 0xFF at
// alpha 128 gives (0 + 32640 + 127) / 255 = 128. The top byte comes out 0.
uint32_t Blend(uint32_t under, uint32_t over, int alpha) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>((under >> shift) & 0xFF);
        const int b = static_cast<int>((over >> shift) & 0xFF);
        out |= static_cast<uint32_t>((a * (255 - alpha) + b * alpha + 127) / 255) << shift;
    }
    return out;
}

void DrawGlyph(const Surface& surface, const Box& clip, const Glyph& glyph, int penX, int baseline,
               uint32_t pixelValue) {
    const Box cell{penX + glyph.left, baseline - glyph.top, penX + glyph.left + glyph.width,
                   baseline - glyph.top + glyph.rows};
    // Clipping to the surface as well keeps the row and coverage indexing below in range for
    // glyphs partly or wholly outside.
    const Box visible = Intersect(Intersect(cell, clip), Box{0, 0, surface.width, surface.height});
    for (int y = visible.top; y < visible.bottom; ++y) {
        // Counted from the unclipped cell, so a glyph cut at its top or left still reads the
        // matching coverage.
        const uint8_t* coverage = &glyph.coverage[static_cast<size_t>(y - cell.top) * glyph.width];
        for (int x = visible.left; x < visible.right; ++x) {
            const int alpha = coverage[x - cell.left];
            if (alpha == 0) {
                continue;
            }
            if (surface.kind == PixelKind::Rgb32) {
                uint32_t& pixel = surface.Row32(y)[x];
                pixel = alpha == 255 ? pixelValue : Blend(pixel, pixelValue, alpha);
            } else if (alpha > 127) {
                surface.Row8(y)[x] = static_cast<uint8_t>(pixelValue);
            }
        }
    }
}

}  // namespace

void DrawTextLine(HDC dc, const Font* font, std::string_view text, int16_t x, int16_t y, const RECT& clip,
                  uint32_t colour) {
    DeviceContext* context = FindDC(dc);
    Surface surface;
    Region region;
    if (!context || !CanDraw(font) || !Target(*context, &surface, &region)) {
        return;
    }
    const Box box = Box{clip.left, clip.top, clip.right, clip.bottom}.Offset(context->originX, context->originY);
    const uint32_t pixel = ResolveColour(*context, colour);
    const int baseline = context->originY + y + MetricsOf(font).ascent;
    Box changed;
    // The whole line is walked again for each box. The boxes are disjoint, so no glyph pixel is
    // blended twice, which would thicken its soft edges.
    for (const Box& part : region.Boxes()) {
        const Box limit = Intersect(part, box);
        if (limit.Empty()) {
            continue;
        }
        int penX = context->originX + x;
        for (char c : text) {
            const Glyph& glyph = GlyphOf(font, static_cast<unsigned char>(c));
            // A glyph without ink, null coverage, still moves the pen.
            if (glyph.coverage) {
                DrawGlyph(surface, limit, glyph, penX, baseline, pixel);
            }
            penX += glyph.advance;
        }
        changed = Bounds(changed, limit);
    }
    if (!context->memory && !changed.Empty()) {
        ScreenChanged(changed);
    }
}

void DrawTextInBox(HDC dc, const Font* font, std::string_view text, const RECT& box, uint32_t colour, Align align,
                   bool wrap) {
    const int16_t width = static_cast<int16_t>(box.right - box.left);
    std::vector<std::string_view> lines;
    if (wrap) {
        lines = WrapText(font, text, width);
    } else {
        lines.push_back(text);
    }
    const int16_t height = MetricsOf(font).height;
    int y = box.top;
    for (std::string_view line : lines) {
        // A line that starts inside the box is drawn and clipped: with height 13 and a box from 0
        // to 30, lines start at 0, 13 and 26, the last showing 4 rows.
        if (y >= box.bottom) {
            break;
        }
        int x = box.left;
        if (align == Align::Center) {
            // Negative for a line wider than the box, which then loses about as much on both
            // sides.
            x += (width - TextWidth(font, line)) / 2;
        }
        // Still logical coordinates: DrawTextLine adds the DC's origin itself.
        DrawTextLine(dc, font, line, static_cast<int16_t>(x), static_cast<int16_t>(y), box, colour);
        y += height;
    }
}

}  // namespace gdi
