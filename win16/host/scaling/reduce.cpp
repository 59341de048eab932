// The box filter that shows a framebuffer larger than its display: along
// each direction display pixel X covers framebuffer pixels from X * from / to
// to (X + 1) * from / to, the first and last of them in part. Counted in
// units of 1 / to of a framebuffer pixel the weights are whole numbers and
// those of one display pixel add up to from, so the average is exact. The
// filter runs down first, then across, each framebuffer pixel read once
// for each display row that covers it.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "win16/host/scaling/scaling.h"

namespace scaling {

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

// The weights of one display pixel along a direction add up to this: from,
// divided by what from and to have in common.
int Units(int from, int to) { return from / std::gcd(from, to); }

// Display pixels start .. start + length - 1 of a direction reduced from
// `from` framebuffer pixels to `to` display pixels.
void Weigh(int from, int to, int start, int length, Axis* axis) {
    const int common = std::gcd(from, to);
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
            axis->weights.push_back(uint32_t(covered / common));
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
    static std::vector<uint32_t> columns;  // one display row's framebuffer columns, summed down, 3 channels each
    if (d.width <= 0 || d.height <= 0) {
        return;
    }
    Weigh(reduction.fromWidth, reduction.toWidth, d.x, d.width, &across);
    Weigh(reduction.fromHeight, reduction.toHeight, d.y, d.height, &down);
    const int firstColumn = across.spans.front().first;
    const int endColumn = across.spans.back().first + across.spans.back().count;
    columns.resize(static_cast<size_t>(endColumn - firstColumn) * 3);
    // Each channel's weighted sum is at most 255 x from x from, well inside
    // 32 bits for the framebuffer sizes ChooseScale makes; the division is
    // a multiplication, nudged so that exact quotients are not truncated.
    const uint32_t total = uint32_t(Units(reduction.fromWidth, reduction.toWidth)) *
                           uint32_t(Units(reduction.fromHeight, reduction.toHeight));
    const double perTotal = 1.0 / double(total);
    const uint32_t half = total / 2;
    for (int y = 0; y < d.height; ++y) {
        const Span& rows = down.spans[size_t(y)];
        for (int c = firstColumn; c < endColumn; ++c) {
            uint32_t red = 0, green = 0, blue = 0;
            for (int j = 0; j < rows.count; ++j) {
                const uint32_t pixel = from[static_cast<size_t>(rows.first + j) * fromPitch + c];
                const uint32_t w = down.weights[size_t(rows.weights + j)];
                red += w * ((pixel >> 16) & 0xFF);
                green += w * ((pixel >> 8) & 0xFF);
                blue += w * (pixel & 0xFF);
            }
            uint32_t* sum = &columns[static_cast<size_t>(c - firstColumn) * 3];
            sum[0] = red;
            sum[1] = green;
            sum[2] = blue;
        }
        uint32_t* out = to + static_cast<size_t>(y) * toPitch;
        for (int x = 0; x < d.width; ++x) {
            const Span& span = across.spans[size_t(x)];
            uint32_t red = half, green = half, blue = half;
            const uint32_t* sum = &columns[static_cast<size_t>(span.first - firstColumn) * 3];
            for (int i = 0; i < span.count; ++i, sum += 3) {
                const uint32_t w = across.weights[size_t(span.weights + i)];
                red += w * sum[0];
                green += w * sum[1];
                blue += w * sum[2];
            }
            out[x] = uint32_t(red * perTotal + 1e-9) << 16 | uint32_t(green * perTotal + 1e-9) << 8 |
                     uint32_t(blue * perTotal + 1e-9);
        }
    }
}

}  // namespace scaling
