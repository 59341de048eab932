// The box filter that shows a framebuffer larger than its display: along
// each direction display pixel X covers framebuffer pixels from X * from / to
// to (X + 1) * from / to, the first and last of them in part. Counted in
// units of 1 / to of a framebuffer pixel the weights are whole numbers and
// those of one display pixel add up to from, so the average is exact.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "win16/host/sdl/scale.h"

namespace sdl_host {

namespace {

// The framebuffer pixels under one display pixel along one direction.
struct Span {
    int first;
    int count;
    int weights;  // index of the first weight in the direction's table
};

struct Axis {
    std::vector<Span> spans;
    std::vector<uint32_t> weights;
};

// Display pixels start .. start + length - 1 of a direction reduced from
// `from` framebuffer pixels to `to` display pixels.
void Weigh(int from, int to, int start, int length, Axis* axis) {
    axis->spans.clear();
    axis->weights.clear();
    for (int x = start; x < start + length; ++x) {
        int64_t left = int64_t(x) * from;
        int64_t right = left + from;
        int first = int(left / to);
        int last = int((right - 1) / to);
        axis->spans.push_back(Span{first, last - first + 1, int(axis->weights.size())});
        for (int i = first; i <= last; ++i) {
            int64_t covered = std::min<int64_t>(right, int64_t(i + 1) * to) - std::max<int64_t>(left, int64_t(i) * to);
            axis->weights.push_back(uint32_t(covered));
        }
    }
}

// Framebuffer pixel index p along a direction, in the display's pixels
// that touch it: floor on the left, ceiling on the right.
int DisplayStart(int p, int from, int to) { return int(int64_t(p) * to / from); }
int DisplayEnd(int p, int from, int to) { return int((int64_t(p) * to + from - 1) / from); }

}  // namespace

host::Rect ReducedRect(const Reduction& reduction, const host::Rect& r) {
    int left = DisplayStart(r.x, reduction.fromWidth, reduction.toWidth);
    int top = DisplayStart(r.y, reduction.fromHeight, reduction.toHeight);
    int right = DisplayEnd(r.x + r.width, reduction.fromWidth, reduction.toWidth);
    int bottom = DisplayEnd(r.y + r.height, reduction.fromHeight, reduction.toHeight);
    return host::Rect{left, top, right - left, bottom - top};
}

void ReduceBox(const uint32_t* from, int fromPitch, const Reduction& reduction, const host::Rect& d, uint32_t* to,
               int toPitch) {
    static Axis across;
    static Axis down;
    Weigh(reduction.fromWidth, reduction.toWidth, d.x, d.width, &across);
    Weigh(reduction.fromHeight, reduction.toHeight, d.y, d.height, &down);
    const uint64_t total = uint64_t(reduction.fromWidth) * uint64_t(reduction.fromHeight);
    for (int y = 0; y < d.height; ++y) {
        const Span& rows = down.spans[size_t(y)];
        uint32_t* out = to + static_cast<size_t>(y) * toPitch;
        for (int x = 0; x < d.width; ++x) {
            const Span& columns = across.spans[size_t(x)];
            uint64_t red = 0, green = 0, blue = 0;
            for (int j = 0; j < rows.count; ++j) {
                const uint32_t* row = from + static_cast<size_t>(rows.first + j) * fromPitch + columns.first;
                const uint64_t wy = down.weights[size_t(rows.weights + j)];
                for (int i = 0; i < columns.count; ++i) {
                    const uint64_t w = wy * across.weights[size_t(columns.weights + i)];
                    const uint32_t pixel = row[i];
                    red += w * ((pixel >> 16) & 0xFF);
                    green += w * ((pixel >> 8) & 0xFF);
                    blue += w * (pixel & 0xFF);
                }
            }
            out[x] = uint32_t((red + total / 2) / total) << 16 | uint32_t((green + total / 2) / total) << 8 |
                     uint32_t((blue + total / 2) / total);
        }
    }
}

}  // namespace sdl_host
