#include "win16/user/nonclient.h"

#include "win16/gdi/device.h"
#include "win16/user/windows_internal.h"

namespace user {

namespace {

// Windows 3.1's default scheme.
constexpr uint32_t kFrameColour = 0x000000;
constexpr uint32_t kActiveCaptionColour = 0x000080;
constexpr uint32_t kInactiveCaptionColour = 0xFFFFFF;

void DrawFrame(HDC dc, const Insets& in, const gdi::Box& all, uint32_t fill) {
    gdi::FrameBox(dc, all, kFrameColour);
    if (in.frame <= kBorderWidth) return;
    // A modal frame: the outer line, a band in the caption's colour, and an
    // inner line around the caption and client area.
    for (int i = 1; i < in.frame - 1; ++i) {
        gdi::FrameBox(dc, gdi::Box{all.left + i, all.top + i, all.right - i, all.bottom - i}, fill);
    }
    int inner = in.frame - 1;
    gdi::FrameBox(dc, gdi::Box{all.left + inner, all.top + inner, all.right - inner, all.bottom - inner}, kFrameColour);
}

// The caption bar; its text is drawn over the fill.
void DrawCaption(HDC dc, const gdi::Box& bar, uint32_t fill) {
    gdi::FillBox(dc, gdi::Box{bar.left, bar.top, bar.right, bar.bottom - 1}, fill);
    gdi::FillBox(dc, gdi::Box{bar.left, bar.bottom - 1, bar.right, bar.bottom}, kFrameColour);
}

}  // namespace

Insets NonClientInsets(DWORD style, bool child) {
    Insets in;
    if (child) {
        in.frame = (style & WS_BORDER) ? kBorderWidth : 0;
    } else if ((style & DS_MODALFRAME) || (style & WS_CAPTION) == WS_DLGFRAME) {
        in.frame = kDialogFrameWidth;
    } else if (style & WS_BORDER) {
        in.frame = kBorderWidth;
    }
    in.caption = !child && (style & WS_CAPTION) == WS_CAPTION;
    in.left = in.right = in.bottom = in.frame;
    in.top = in.frame + (in.caption ? kCaptionHeight - 1 : 0);
    return in;
}

gdi::Box CaptionBox(const Window& w) {
    Insets in = NonClientInsets(w.style, IsChildWindow(w));
    if (!in.caption) return gdi::Box{};
    return gdi::Box{in.frame, in.frame, w.width - in.frame, in.top};
}

void PaintNonClient(HWND window, const gdi::Region& screenRegion) {
    Window* w = Find(window);
    if (!w) return;
    Insets in = NonClientInsets(w->style, IsChildWindow(*w));
    if (in.frame == 0 && !in.caption) return;
    gdi::Box box = WindowBox(*w);
    gdi::Region clip = VisibleRegion(*w, false);
    clip.Subtract(ClientBox(*w));
    clip.Intersect(screenRegion);
    if (clip.Empty()) return;
    HDC dc = gdi::CreateScreenDC(window, box.left, box.top, clip);
    uint32_t fill = w->captionActive ? kActiveCaptionColour : kInactiveCaptionColour;
    DrawFrame(dc, in, gdi::Box{0, 0, w->width, w->height}, fill);
    if (in.caption) DrawCaption(dc, CaptionBox(*w), fill);
    gdi::ReleaseScreenDC(dc);
}

}  // namespace user
