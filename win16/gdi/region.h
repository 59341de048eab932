// Rectangles and regions in device pixels, wide enough that no clipping
// arithmetic overflows. Regions are sets of disjoint rectangles.
#pragma once

#include <vector>

namespace gdi {

struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Box Offset(int dx, int dy) const { return Box{left + dx, top + dy, right + dx, bottom + dy}; }
    friend bool operator==(const Box&, const Box&) = default;
};

Box Intersect(const Box& a, const Box& b);
Box Bounds(const Box& a, const Box& b);  // the smallest box holding both; an empty one counts for nothing

class Region {
public:
    Region() = default;
    explicit Region(const Box& box);

    bool Empty() const { return boxes_.empty(); }
    const std::vector<Box>& Boxes() const { return boxes_; }
    Box Bounds() const;

    void Clear() { boxes_.clear(); }
    void Add(const Box& box);
    void Add(const Region& other);
    void Subtract(const Box& box);
    void Subtract(const Region& other);
    void Intersect(const Box& box);
    void Intersect(const Region& other);
    void Offset(int dx, int dy);

private:
    std::vector<Box> boxes_;
};

}  // namespace gdi
