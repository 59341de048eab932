// The non-client area: the frame and caption bar of top-level windows with
// WS_BORDER, DS_MODALFRAME or WS_CAPTION, and the one-pixel border of child
// windows with WS_BORDER, in Windows 3.1's metrics at VGA resolution.
#pragma once

#include "win16/gdi/region.h"
#include "win16/user/user.h"

namespace user {

struct Window;

struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
    int frame = 0;        // frame width on each side
    bool caption = false;
};

inline constexpr int kBorderWidth = 1;
inline constexpr int kDialogFrameWidth = 4;
inline constexpr int kCaptionHeight = 20;  // the bar and the line below it, as SM_CYCAPTION

// Nothing for the desktop window a window manager frames: it draws the frame
// and the title bar.
Insets NonClientInsets(const Window& w);

// The caption bar in window coordinates (empty without a caption).
gdi::Box CaptionBox(const Window& w);

// Paints the frame and caption of the window inside a screen region.
void PaintNonClient(HWND window, const gdi::Region& screenRegion);

}  // namespace user
