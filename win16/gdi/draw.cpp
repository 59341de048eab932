/*
 * Draws boxes, lines and ARGB pictures in logical coordinates on screen and memory DCs. Solid
 * shapes come down to boxes for FillRaw, and both it and BlitArgb go through ForEachPart, which
 * shifts to surface coordinates, clips and reports screen changes. RGB colours are first turned
 * into the target's pixel value by ResolveColour; PatBlt passes raw pixel values instead.
 */
#include <algorithm>
#include <cstdlib>

#include "win16/gdi/device.h"
#include "win16/gdi/line_walk.h"

namespace gdi {

namespace {

// Runs f(surface, box) for every part of the logical box the DC may touch,
// box in surface coordinates, and tells the screen what changed.
template <class F>
void ForEachPart(HDC dc, const Box& logical, F f) {
    // An unknown DC, an empty box or a DC with no surface draws nothing and reports nothing.
    DeviceContext* d = FindDC(dc);
    if (!d || logical.Empty()) return;
    Surface surface;
    Region clip;
    if (!Target(*d, &surface, &clip)) return;
    Box box = logical.Offset(d->originX, d->originY);
    // The clip's boxes must not overlap, or BlitArgb would blend a shared pixel twice.
    for (const Box& c : clip.Boxes()) {
        Box part = Intersect(box, c);
        if (part.Empty()) continue;
        f(surface, part);
        // Only the screen is flushed to the host, so drawing in a bitmap marks nothing.
        if (!d->memory) ScreenChanged(part);
    }
}

// The pixel is already in the target's own form: the low 24 bits count on a 32-bit surface, the
// low byte on an 8-bit one.
void FillRaw(HDC dc, const Box& box, uint32_t pixel) {
    ForEachPart(dc, box, [pixel](const Surface& s, const Box& part) {
        for (int y = part.top; y < part.bottom; ++y) {
            if (s.kind == PixelKind::Rgb32) {
                std::fill(s.Row32(y) + part.left, s.Row32(y) + part.right, pixel & 0xFFFFFF);
            } else {
                std::fill(s.Row8(y) + part.left, s.Row8(y) + part.right, static_cast<uint8_t>(pixel));
            }
        }
    });
}

// Averages each colour channel by alpha, with 127 added to round to the nearest. For 100 under 200
// at alpha 64 that is (19100 + 12800 + 127) / 255 = 125. The top byte of the result is 0.
uint32_t Blend(uint32_t under, uint32_t over, uint32_t alpha) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t a = (under >> shift) & 0xFF;
        uint32_t b = (over >> shift) & 0xFF;
        out |= ((a * (255 - alpha) + b * alpha + 127) / 255) << shift;
    }
    return out;
}

// Lets a negative size extend left or up from the start: x 10 with width -4 covers columns 6 to 9.
Box Normalised(int x, int y, int width, int height) {
    Box b{x, y, x + width, y + height};
    if (b.right < b.left) std::swap(b.left, b.right);
    if (b.bottom < b.top) std::swap(b.top, b.bottom);
    return b;
}

}  // namespace

uint32_t ResolveColour(const DeviceContext& dc, uint32_t rgb) {
    if (!dc.memory) return rgb & 0xFFFFFF;
    Bitmap* b = FindBitmap(dc.selected[static_cast<int>(ObjectKind::Bitmap)]);
    if (!b || b->surface.kind == PixelKind::Rgb32 || b->colours.empty()) return rgb & 0xFFFFFF;
    uint32_t best = 0;
    // Negative means no entry has been measured yet, so the first one is taken whatever its
    // distance.
    int bestDistance = -1;
    for (size_t i = 0; i < b->colours.size(); ++i) {
        const RGBQUAD& q = b->colours[i];
        int dr = q.rgbRed - static_cast<int>((rgb >> 16) & 0xFF);
        int dg = q.rgbGreen - static_cast<int>((rgb >> 8) & 0xFF);
        int db = q.rgbBlue - static_cast<int>(rgb & 0xFF);
        int d = dr * dr + dg * dg + db * db;
        // Strictly less, so of equally near entries the lowest index wins.
        if (bestDistance < 0 || d < bestDistance) {
            best = static_cast<uint32_t>(i);
            bestDistance = d;
        }
    }
    return best;
}

void FillBox(HDC dc, const Box& box, uint32_t rgb) {
    DeviceContext* d = FindDC(dc);
    if (d) FillRaw(dc, box, ResolveColour(*d, rgb));
}

void FrameBox(HDC dc, const Box& box, uint32_t rgb) {
    if (box.Empty()) return;
    FillBox(dc, Box{box.left, box.top, box.right, box.top + 1}, rgb);
    FillBox(dc, Box{box.left, box.bottom - 1, box.right, box.bottom}, rgb);
    // The sides run between the top and bottom rows, so no corner is filled twice.
    FillBox(dc, Box{box.left, box.top + 1, box.left + 1, box.bottom - 1}, rgb);
    FillBox(dc, Box{box.right - 1, box.top + 1, box.right, box.bottom - 1}, rgb);
}

void SetPixelRgb(HDC dc, int x, int y, uint32_t rgb) { FillBox(dc, Box{x, y, x + 1, y + 1}, rgb); }

void DrawLine(HDC dc, int x0, int y0, int x1, int y1, uint32_t rgb) {
    if (y0 == y1) {
        // Keeps the start point and leaves out the end in either direction: from 5 to 2 the box
        // begins at 3 and is 3 wide, covering 3, 4 and 5.
        FillBox(dc, Normalised(std::min(x0, x1) + (x1 < x0 ? 1 : 0), y0, std::abs(x1 - x0), 1), rgb);
        return;
    }
    if (x0 == x1) {
        FillBox(dc, Normalised(x0, std::min(y0, y1) + (y1 < y0 ? 1 : 0), 1, std::abs(y1 - y0)), rgb);
        return;
    }
    WalkLine(x0, y0, x1, y1, [&](int x, int y) { SetPixelRgb(dc, x, y, rgb); });
}

void BlitArgb(HDC dc, int x, int y, const uint32_t* pixels, int width, int height, int pitch) {
    DeviceContext* d = FindDC(dc);
    if (!d || !pixels || width <= 0 || height <= 0) return;
    int ox = x + d->originX, oy = y + d->originY;
    const DeviceContext& context = *d;
    ForEachPart(dc, Box{x, y, x + width, y + height}, [&](const Surface& s, const Box& part) {
        for (int row = part.top; row < part.bottom; ++row) {
            // Skips the source rows and columns that were clipped off. A picture placed at surface
            // column -5 is read from its column 5 on.
            const uint32_t* src = pixels + static_cast<ptrdiff_t>(row - oy) * pitch + (part.left - ox);
            for (int col = part.left; col < part.right; ++col, ++src) {
                uint32_t alpha = *src >> 24;
                if (alpha == 0) continue;
                if (s.kind == PixelKind::Rgb32) {
                    uint32_t& px = s.Row32(row)[col];
                    px = alpha == 255 ? (*src & 0xFFFFFF) : Blend(px, *src, alpha);
                } else {
                    s.Row8(row)[col] = static_cast<uint8_t>(ResolveColour(context, *src));
                }
            }
        }
    });
}

}  // namespace gdi

BOOL PatBlt(HDC dc, int16_t x, int16_t y, int16_t width, int16_t height, DWORD rop) {
    gdi::DeviceContext* d = gdi::FindDC(dc);
    if (!d) return FALSE;
    // Black and white are the device's first and last colours: index 0 and
    // 255 on a bitmap, true black and white on the screen.
    uint32_t pixel;
    if (rop == BLACKNESS) {
        pixel = 0;
    } else if (rop == WHITENESS) {
        // All ones serves both kinds of surface: FillRaw cuts it to 255 or to 0xFFFFFF.
        pixel = 0xFFFFFFFF;
    } else {
        return FALSE;
    }
    // The 16-bit arguments are widened to int, so position plus size cannot overflow.
    gdi::FillRaw(dc, gdi::Normalised(x, y, width, height), pixel);
    return TRUE;
}
