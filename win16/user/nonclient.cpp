/*
 * Measures and paints the part of a window outside its client area. NonClientInsets turns the
 * style bits into frame and caption sizes, and both CaptionBox and PaintNonClient start from it,
 * so what is measured and what is drawn agree. Painting first narrows the clip region, then draws
 * the frame and after it the caption, in window coordinates. No state is kept here: the window's
 * captionActive flag picks the colours.
 */
#include "win16/user/nonclient.h"

#include <algorithm>
#include <string>

#include "win16/gdi/device.h"
#include "win16/gdi/text.h"
#include "win16/user/windows_internal.h"

namespace user {

namespace {

// Windows 3.1's default scheme.
constexpr uint32_t kFrameColour = 0x000000;
constexpr uint32_t kActiveCaptionColour = 0x000080;
constexpr uint32_t kInactiveCaptionColour = 0xFFFFFF;
constexpr uint32_t kActiveCaptionText = 0xFFFFFF;
constexpr uint32_t kInactiveCaptionText = 0x000000;

// With a frame of 4, ring 0 is the outer line, rings 1 and 2 take the fill colour and ring 3 is
// the inner line. A one-pixel frame stops after ring 0.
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

// The caption bar with the window's title centred on it, in the bold face
// standing in for Windows 3.1's System font.
void DrawCaption(HDC dc, const gdi::Box& bar, uint32_t fill, const std::string& title, bool active) {
    gdi::FillBox(dc, gdi::Box{bar.left, bar.top, bar.right, bar.bottom - 1}, fill);
    gdi::FillBox(dc, gdi::Box{bar.left, bar.bottom - 1, bar.right, bar.bottom}, kFrameColour);
    if (title.empty()) return;
    const gdi::Font* font = gdi::FindFont("System", 10, true);
    const int width = gdi::TextWidth(font, title);
    const int height = gdi::MetricsOf(font).height;
    const RECT clip{static_cast<int16_t>(bar.left + 1), static_cast<int16_t>(bar.top),
                    static_cast<int16_t>(bar.right - 1), static_cast<int16_t>(bar.bottom - 1)};
    // A title wider than the bar starts one pixel in from the left, so its beginning shows and the
    // clip cuts off its end.
    const int x = bar.left + std::max(1, (bar.Width() - width) / 2);
    const int y = bar.top + (bar.Height() - 1 - height) / 2;
    gdi::DrawTextLine(dc, font, title, static_cast<int16_t>(x), static_cast<int16_t>(y), clip,
                      active ? kActiveCaptionText : kInactiveCaptionText);
}

}  // namespace

Insets NonClientInsets(const Window& w) {
    Insets in;
    if (w.framedByHost) return in;
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, hence the comparisons with the whole mask:
    // a single one of those bits gives a frame but no caption.
    const DWORD style = w.style;
    const bool child = IsChildWindow(w);
    if (child) {
        in.frame = (style & WS_BORDER) ? kBorderWidth : 0;
    } else if ((style & DS_MODALFRAME) || (style & WS_CAPTION) == WS_DLGFRAME) {
        in.frame = kDialogFrameWidth;
    } else if (style & WS_BORDER) {
        in.frame = kBorderWidth;
    }
    in.caption = !child && (style & WS_CAPTION) == WS_CAPTION;
    in.left = in.right = in.bottom = in.frame;
    // The caption height counts one row that the frame already supplies. A modal frame gives 4 +
    // 19 = 23, a plain border 1 + 19 = 20.
    in.top = in.frame + (in.caption ? kCaptionHeight - 1 : 0);
    return in;
}

gdi::Box CaptionBox(const Window& w) {
    Insets in = NonClientInsets(w);
    if (!in.caption) return gdi::Box{};
    return gdi::Box{in.frame, in.frame, w.width - in.frame, in.top};
}

void PaintNonClient(HWND window, const gdi::Region& screenRegion) {
    Window* w = Find(window);
    if (!w) return;
    Insets in = NonClientInsets(*w);
    if (in.frame == 0 && !in.caption) return;
    gdi::Box box = WindowBox(*w);
    gdi::Region clip = VisibleRegion(*w, false);
    // Taking out the client area keeps the frame from painting over what the program drew there.
    clip.Subtract(ClientBox(*w));
    clip.Intersect(screenRegion);
    if (clip.Empty()) return;
    HDC dc = gdi::CreateScreenDC(window, box.left, box.top, clip);
    uint32_t fill = w->captionActive ? kActiveCaptionColour : kInactiveCaptionColour;
    DrawFrame(dc, in, gdi::Box{0, 0, w->width, w->height}, fill);
    if (in.caption) DrawCaption(dc, CaptionBox(*w), fill, w->text, w->captionActive);
    gdi::ReleaseScreenDC(dc);
}

}  // namespace user
