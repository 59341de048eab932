// The STATIC class: left-aligned and centred texts that wrap at blanks, and
// icons.
#include "win16/gdi/device.h"
#include "win16/user/control_paint.h"
#include "win16/user/dialog_internal.h"

namespace dialogs {

namespace {

// Fills the whole client area itself, because the class answers WM_ERASEBKGND without drawing. An
// icon control whose pixels are not set yet, with side 0, shows only this background.
void Paint(const Control& control) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control.window, &paint);
    RECT client;
    GetClientRect(control.window, &client);
    Fill(dc, client, kWindowColour);
    if (control.kind == ControlKind::Icon) {
        const IconPixels& icon = control.icon;
        if (icon.side > 0) {
            gdi::BlitArgb(dc, 0, 0, icon.argb.data(), icon.side, icon.side, icon.side);
        }
    } else {
        char buffer[512];
        const int16_t length = GetWindowText(control.window, buffer, sizeof buffer);
        const std::string_view text(buffer, length > 0 ? static_cast<size_t>(length) : 0);
        // The low four bits of the style hold the kind of static control. Whatever is not
        // SS_CENTER is drawn left-aligned.
        const auto align = (control.style & 0x0F) == SS_CENTER ? gdi::Align::Center : gdi::Align::Left;
        gdi::DrawTextInBox(dc, control.font, text, client, kTextColour, align, true);
    }
    EndPaint(control.window, &paint);
}

}  // namespace

LRESULT StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Control* control = ControlForMessage(window, message);
    if (!control) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_PAINT:
            Paint(*control);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_NCHITTEST:
            // Passes the mouse on to the window beneath, so a click on a label reaches the dialog.
            return HTTRANSPARENT;
        case WM_SETTEXT:
            // Only marks the control for painting. The break lets DefWindowProc store the new
            // text, which Paint reads back when WM_PAINT comes.
            InvalidateRect(window, nullptr, TRUE);
            break;
        default:
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace dialogs
