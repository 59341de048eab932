/*
 * Rectangle arithmetic that lets a list of changed areas go out in few copies. CoverRects clips
 * the rectangles to the buffer, drops the empty ones and then joins pairs through Union for as
 * long as a joining adds no area. Corner sums are taken in int, because a 16-bit position plus a
 * size may not fit in 16 bits.
 */
#include "src/display/rect_cover.h"

#include <algorithm>
#include <cstdint>

namespace display {

namespace {

bool Empty(const DirtyRect& r) { return r.width <= 0 || r.height <= 0; }

int64_t Area(const DirtyRect& r) { return Empty(r) ? 0 : int64_t(r.width) * r.height; }

DirtyRect Clip(const DirtyRect& r, int width, int height) {
    int left = std::max<int>(r.x, 0);
    int top = std::max<int>(r.y, 0);
    int right = std::min(int(r.x) + r.width, width);
    int bottom = std::min(int(r.y) + r.height, height);
    if (left >= right || top >= bottom) return DirtyRect{0, 0, 0, 0};
    return DirtyRect{int16_t(left), int16_t(top), int16_t(right - left), int16_t(bottom - top)};
}

}  // namespace

bool Contains(const DirtyRect& outer, const DirtyRect& inner) {
    if (Empty(inner)) return true;
    return inner.x >= outer.x && inner.y >= outer.y && int(inner.x) + inner.width <= int(outer.x) + outer.width &&
           int(inner.y) + inner.height <= int(outer.y) + outer.height;
}

DirtyRect Union(const DirtyRect& a, const DirtyRect& b) {
    // An empty rectangle must not count, or its position would stretch the box, as {0, 0, 0, 0}
    // would to the top-left corner.
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    int left = std::min(a.x, b.x);
    int top = std::min(a.y, b.y);
    int right = std::max(int(a.x) + a.width, int(b.x) + b.width);
    int bottom = std::max(int(a.y) + a.height, int(b.y) + b.height);
    return DirtyRect{int16_t(left), int16_t(top), int16_t(right - left), int16_t(bottom - top)};
}

int16_t CoverRects(DirtyRect* rects, int16_t n, int width, int height) {
    int16_t kept = 0;
    for (int16_t i = 0; i < n; ++i) {
        DirtyRect r = Clip(rects[i], width, height);
        // Compacting in place works because kept never runs ahead of i.
        if (!Empty(r)) rects[kept++] = r;
    }
    // Each joining shrinks the list, so this ends; the lists of a frame hold
    // two or three rectangles.
    for (bool joined = true; joined;) {
        joined = false;
        for (int16_t i = 0; i < kept && !joined; ++i) {
            for (int16_t j = int16_t(i + 1); j < kept && !joined; ++j) {
                DirtyRect both = Union(rects[i], rects[j]);
                // Two 10 x 10 rectangles 2 pixels apart in x need a box of 120 against 200 and are
                // joined; 15 apart they need 250 and stay separate.
                if (Area(both) > Area(rects[i]) + Area(rects[j])) continue;
                rects[i] = both;
                // The last rectangle fills the gap, so the order is not kept; the scan then
                // restarts, as the grown box may now join with one already passed over.
                rects[j] = rects[--kept];
                joined = true;
            }
        }
    }
    return kept;
}

}  // namespace display
