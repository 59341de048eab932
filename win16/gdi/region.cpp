/*
 * Does region arithmetic on lists of non-empty boxes that never overlap. Adding and subtracting
 * both cut boxes into the pieces outside another box, and intersecting keeps the common parts, so
 * each operation leaves the list disjoint again. Box order carries no meaning, and touching boxes
 * are not merged.
 */
#include "win16/gdi/region.h"

#include <algorithm>

namespace gdi {

namespace {

// The pieces of a that lie outside b: at most four bands.
void AppendDifference(const Box& a, const Box& b, std::vector<Box>* out) {
    Box cut = Intersect(a, b);
    if (cut.Empty()) {
        out->push_back(a);
        return;
    }
    // The top and bottom bands take a's full width and the side bands only the cut's rows, so no
    // pieces overlap. Taking (3,3,6,6) from (0,0,10,10) leaves (0,0,10,3), (0,6,10,10), (0,3,3,6)
    // and (6,3,10,6).
    if (a.top < cut.top) out->push_back(Box{a.left, a.top, a.right, cut.top});
    if (cut.bottom < a.bottom) out->push_back(Box{a.left, cut.bottom, a.right, a.bottom});
    if (a.left < cut.left) out->push_back(Box{a.left, cut.top, cut.left, cut.bottom});
    if (cut.right < a.right) out->push_back(Box{cut.right, cut.top, a.right, cut.bottom});
}

}  // namespace

Box Intersect(const Box& a, const Box& b) {
    Box r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
    // Every empty result becomes the all-zero box, so empty intersections compare equal.
    return r.Empty() ? Box{} : r;
}

Box Bounds(const Box& a, const Box& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return Box{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
}

Region::Region(const Box& box) {
    if (!box.Empty()) boxes_.push_back(box);
}

Box Region::Bounds() const {
    Box r;
    for (const Box& b : boxes_) r = gdi::Bounds(r, b);
    return r;
}

void Region::Add(const Box& box) {
    // Without this an empty box could be stored, and Empty() would then report false.
    if (box.Empty()) return;
    std::vector<Box> pieces{box};
    // Only what no existing box covers survives this loop; a box already covered adds nothing.
    for (const Box& existing : boxes_) {
        std::vector<Box> next;
        for (const Box& p : pieces) AppendDifference(p, existing, &next);
        pieces.swap(next);
        if (pieces.empty()) return;
    }
    boxes_.insert(boxes_.end(), pieces.begin(), pieces.end());
}

void Region::Add(const Region& other) {
    for (const Box& b : other.boxes_) Add(b);
}

void Region::Subtract(const Box& box) {
    if (box.Empty()) return;
    std::vector<Box> next;
    for (const Box& b : boxes_) AppendDifference(b, box, &next);
    boxes_.swap(next);
}

void Region::Subtract(const Region& other) {
    for (const Box& b : other.boxes_) Subtract(b);
}

void Region::Intersect(const Box& box) {
    std::vector<Box> next;
    for (const Box& b : boxes_) {
        Box cut = gdi::Intersect(b, box);
        if (!cut.Empty()) next.push_back(cut);
    }
    boxes_.swap(next);
}

// Both lists are disjoint, so the pairwise cuts are too and need no further splitting.
void Region::Intersect(const Region& other) {
    std::vector<Box> next;
    for (const Box& a : boxes_) {
        for (const Box& b : other.boxes_) {
            Box cut = gdi::Intersect(a, b);
            if (!cut.Empty()) next.push_back(cut);
        }
    }
    boxes_.swap(next);
}

void Region::Offset(int dx, int dy) {
    for (Box& b : boxes_) b = b.Offset(dx, dy);
}

}  // namespace gdi
