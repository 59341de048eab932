#include <vector>

#include "win16/gdi/device.h"
#include "win16/gdi/parts.h"
#include "win16/kernel/kernel.h"

namespace gdi {

namespace {

// Beyond this many separate rectangles a flush sends their bounds instead.
constexpr size_t kMaxPending = 32;

struct ScreenState {
    int connected = -1;  // not asked yet
    host::Framebuffer* framebuffer = nullptr;
    std::vector<Box> pending;
};

ScreenState& screen() {
    static ScreenState s;
    return s;
}

}  // namespace

bool ConnectHost() {
    ScreenState& s = screen();
    if (s.connected < 0) {
        s.connected = host::Current().Connect() ? 1 : 0;
        // The display's own setting, like its resolution: how large each
        // pixel is shown on a large screen.
        if (s.connected == 1) host::Current().SetPixelScale(static_cast<int16_t>(GetProfileInt("Display", "Scale", 0)));
    }
    return s.connected == 1;
}

void AttachScreen(host::Framebuffer* framebuffer) {
    ScreenState& s = screen();
    s.framebuffer = framebuffer;
    s.pending.clear();
}

host::Framebuffer* Screen() { return screen().framebuffer; }

void ScreenChanged(const Box& box) {
    ScreenState& s = screen();
    if (!s.framebuffer || box.Empty()) return;
    // Overlapping rectangles merge, so a frame's few copies go out as few
    // rectangles and no pixel is sent twice.
    Box merged = box;
    bool grew = true;
    while (grew) {
        grew = false;
        for (size_t i = 0; i < s.pending.size(); ++i) {
            if (!Intersect(s.pending[i], merged).Empty()) {
                merged = Bounds(merged, s.pending[i]);
                s.pending.erase(s.pending.begin() + static_cast<ptrdiff_t>(i));
                grew = true;
                break;
            }
        }
    }
    s.pending.push_back(merged);
    if (s.pending.size() > kMaxPending) {
        Box all;
        for (const Box& b : s.pending) all = Bounds(all, b);
        s.pending.assign(1, all);
    }
}

void FlushScreen() {
    ScreenState& s = screen();
    if (!s.framebuffer || s.pending.empty()) return;
    std::vector<host::Rect> rects;
    rects.reserve(s.pending.size());
    for (const Box& b : s.pending) rects.push_back(host::Rect{b.left, b.top, b.Width(), b.Height()});
    s.pending.clear();
    host::Current().Flush(rects.data(), rects.size());
}

void ResetScreen() { screen() = ScreenState(); }

}  // namespace gdi
