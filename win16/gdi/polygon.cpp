#include <algorithm>
#include <cstdint>
#include <vector>

#include "win16/gdi/device.h"
#include "win16/gdi/line_walk.h"
#include "win16/gdi/parts.h"
#include "win16/gdi/testing.h"

namespace gdi {

namespace {

std::vector<PolygonCall>* recorded = nullptr;

void Record(const POINT* points, int16_t count, uint32_t pen, uint32_t brush) {
    if (recorded) recorded->push_back(PolygonCall{std::vector<POINT>(points, points + count), pen, brush});
}

struct Vertex {
    int x, y;
};

// Smallest integer not below a / b, for b > 0.
int64_t CeilDiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

void PutSpan(const Surface& s, const Region& clip, int y, int left, int right, uint8_t index, uint32_t rgb) {
    for (const Box& c : clip.Boxes()) {
        if (y < c.top || y >= c.bottom) continue;
        int from = std::max(left, c.left), to = std::min(right, c.right);
        if (from >= to) continue;
        if (s.kind == PixelKind::Rgb32) {
            std::fill(s.Row32(y) + from, s.Row32(y) + to, rgb);
        } else {
            std::fill(s.Row8(y) + from, s.Row8(y) + to, index);
        }
    }
}

// Pixel (x, y) is the point (x, y): it is inside when it lies left of an odd
// number of edge crossings on its row. An edge counts on the rows from its
// top end up to, not including, its bottom end, and a span runs from a
// crossing up to, not including, the next, so the right and bottom edges
// of the interior stay out.
void FillInterior(const std::vector<Vertex>& v, const Surface& s, const Region& clip, uint8_t index, uint32_t rgb) {
    int top = v[0].y, bottom = v[0].y;
    for (const Vertex& p : v) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    Box bounds = clip.Bounds();
    top = std::max(top, bounds.top);
    bottom = std::min(bottom, bounds.bottom);
    std::vector<int64_t> crossings;
    crossings.reserve(v.size());
    for (int y = top; y < bottom; ++y) {
        crossings.clear();
        for (size_t i = 0; i < v.size(); ++i) {
            const Vertex& a = v[i];
            const Vertex& b = v[(i + 1) % v.size()];
            if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
            // x = a.x + (y - a.y) (b.x - a.x) / (b.y - a.y), rounded up to the
            // first pixel at or right of it.
            int64_t den = b.y - a.y;
            int64_t num = int64_t{a.x} * den + int64_t{y - a.y} * (b.x - a.x);
            if (den < 0) {
                den = -den;
                num = -num;
            }
            crossings.push_back(CeilDiv(num, den));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            int left = static_cast<int>(std::max<int64_t>(crossings[i], bounds.left));
            int right = static_cast<int>(std::min<int64_t>(crossings[i + 1], bounds.right));
            if (left < right) PutSpan(s, clip, y, left, right, index, rgb);
        }
    }
}

void DrawOutline(const std::vector<Vertex>& v, const Surface& s, const Region& clip, uint8_t index, uint32_t rgb) {
    for (size_t i = 0; i < v.size(); ++i) {
        const Vertex& a = v[i];
        const Vertex& b = v[(i + 1) % v.size()];
        WalkLine(a.x, a.y, b.x, b.y, [&](int x, int y) { PutSpan(s, clip, y, x, x + 1, index, rgb); });
    }
}

}  // namespace

void RecordPolygons(std::vector<PolygonCall>* calls) { recorded = calls; }

void ResetPolygons() { recorded = nullptr; }

}  // namespace gdi

BOOL Polygon(HDC dc, const POINT* points, int16_t count) {
    gdi::DeviceContext* d = gdi::FindDC(dc);
    if (!d || !points || count < 2) return FALSE;
    gdi::Surface surface;
    gdi::Region clip;
    if (!gdi::Target(*d, &surface, &clip)) return FALSE;
    gdi::Pen* pen = gdi::FindPen(d->selected[static_cast<int>(gdi::ObjectKind::Pen)]);
    gdi::Brush* brush = gdi::FindBrush(d->selected[static_cast<int>(gdi::ObjectKind::Brush)]);
    if (!pen || !brush) return FALSE;
    gdi::Record(points, count, pen->rgb, brush->rgb);

    std::vector<gdi::Vertex> v(static_cast<size_t>(count));
    gdi::Box bounds{points[0].x + d->originX, points[0].y + d->originY, points[0].x + d->originX,
                    points[0].y + d->originY};
    for (int16_t i = 0; i < count; ++i) {
        v[i] = gdi::Vertex{points[i].x + d->originX, points[i].y + d->originY};
        bounds = gdi::Box{std::min(bounds.left, v[i].x), std::min(bounds.top, v[i].y),
                          std::max(bounds.right, v[i].x + 1), std::max(bounds.bottom, v[i].y + 1)};
    }
    uint32_t brushPixel = gdi::ResolveColour(*d, brush->rgb);
    uint32_t penPixel = gdi::ResolveColour(*d, pen->rgb);
    gdi::FillInterior(v, surface, clip, static_cast<uint8_t>(brushPixel), brushPixel);
    gdi::DrawOutline(v, surface, clip, static_cast<uint8_t>(penPixel), penPixel);
    if (!d->memory) {
        for (const gdi::Box& c : clip.Boxes()) gdi::ScreenChanged(gdi::Intersect(bounds, c));
    }
    return TRUE;
}
