/*
 * Remembers the pixels of one rectangle of the frame buffer and later finds the smallest box in
 * which the buffer differs from them. KeepShown fills the shared rectangle and its tightly packed
 * pixels; ChangedSinceShown only reads them, so they go stale until KeepShown runs again. Before
 * the first KeepShown the kept rectangle is empty, and any visible one counts as wholly changed.
 */
#include "src/display/shown_clock.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace display {

namespace {

DirtyRect kept{0, 0, 0, 0};
std::vector<BYTE> keptPixels;

int FrameHeight() {
    int32_t h = FrameBuffer.info.bmiHeader.biHeight;
    return h < 0 ? -int(h) : int(h);
}

// Rows count from the top of the screen: with a positive biHeight of 480, row 0 is stored row 479.
const BYTE* FrameRow(int y) {
    size_t stride = (size_t(FrameBuffer.info.bmiHeader.biWidth) + 3) & ~size_t(3);
    int row = FrameBuffer.info.bmiHeader.biHeight < 0 ? y : FrameHeight() - 1 - y;
    return FrameBuffer.bits + size_t(row) * stride;
}

DirtyRect OnScreen(const DirtyRect& r) {
    int left = std::max<int>(r.x, 0);
    int top = std::max<int>(r.y, 0);
    int right = std::min(int(r.x) + r.width, int(FrameBuffer.info.bmiHeader.biWidth));
    int bottom = std::min(int(r.y) + r.height, FrameHeight());
    if (left >= right || top >= bottom) return DirtyRect{0, 0, 0, 0};
    return DirtyRect{int16_t(left), int16_t(top), int16_t(right - left), int16_t(bottom - top)};
}

}  // namespace

void KeepShown(const DirtyRect& r) {
    kept = OnScreen(r);
    keptPixels.resize(size_t(kept.width) * size_t(kept.height));
    for (int y = 0; y < kept.height; ++y) {
        std::memcpy(&keptPixels[size_t(y) * size_t(kept.width)], FrameRow(kept.y + y) + kept.x, size_t(kept.width));
    }
}

DirtyRect ChangedSinceShown(const DirtyRect& r) {
    DirtyRect now = OnScreen(r);
    if (now.x != kept.x || now.y != kept.y || now.width != kept.width || now.height != kept.height) return now;
    int left = now.width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < now.height; ++y) {
        const BYTE* shown = &keptPixels[size_t(y) * size_t(now.width)];
        const BYTE* frame = FrameRow(now.y + y) + now.x;
        if (std::memcmp(shown, frame, size_t(now.width)) == 0) continue;
        // memcmp has found a difference, so both scans stop inside the row.
        int first = 0;
        while (shown[first] == frame[first]) ++first;
        int last = now.width - 1;
        while (shown[last] == frame[last]) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    if (top < 0) return DirtyRect{0, 0, 0, 0};
    // Changes in columns 3 to 7 and rows 2 to 5 give width 5, height 4.
    return DirtyRect{int16_t(now.x + left), int16_t(now.y + top), int16_t(right - left + 1), int16_t(bottom - top + 1)};
}

}  // namespace display
