// The BUTTON class: push buttons and default push buttons, automatic check
// boxes and group boxes, drawn as Windows 3.1 draws them.
#include "win16/gdi/region.h"
#include "win16/user/control_paint.h"
#include "win16/user/dialog_internal.h"

namespace dialogs {

namespace {

// The text of a check box starts at 12 + 4 = 16 from its left edge.
constexpr int16_t kCheckSize = 12;
constexpr int16_t kCheckGap = 4;

// Texts are cut to the 255 characters that fit beside the terminator; a length of zero or less
// gives an empty string.
std::string TextOf(HWND window) {
    char buffer[256];
    const int16_t length = GetWindowText(window, buffer, sizeof buffer);
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

// A focused push button of another dialog does not count.
bool FocusIsPushButtonOf(HWND dialog) {
    const Control* focused = FindControl(GetFocus());
    return focused && focused->dialog == dialog && focused->kind == ControlKind::PushButton;
}

// The focused push button looks like the default one; otherwise the
// template's default push button does.
bool LooksDefault(const Control& control) {
    if (GetFocus() == control.window) {
        return true;
    }
    // The default button gives up its heavy frame only to another push button; with the focus on a
    // check box it keeps it.
    return control.defaultButton && !FocusIsPushButtonOf(control.dialog);
}

// The heavy frame depends on where the focus is, so a change of focus can alter buttons other than
// the two involved. An unknown dialog is left alone.
void InvalidatePushButtons(HWND dialog) {
    const Dialog* owner = FindDialog(dialog);
    if (!owner) {
        return;
    }
    for (HWND other : owner->controls) {
        if (FindControl(other)->kind == ControlKind::PushButton) {
            InvalidateRect(other, nullptr, TRUE);
        }
    }
}

// Paints from the back to the front: window colour, frame, face, edges, text and focus frame. The
// window colour stays visible at the corners.
void PaintPushButton(HDC dc, const Control& control, const RECT& client) {
    const auto width = static_cast<int16_t>(client.right - client.left);
    const auto height = static_cast<int16_t>(client.bottom - client.top);
    Fill(dc, client, kWindowColour);
    // A black frame with its corner pixels left out, heavier on the default.
    const int16_t thickness = LooksDefault(control) ? 2 : 1;
    // Each pass draws one ring, the second one pixel further in. Both start at 1, so that only the
    // four outermost corner pixels are spared.
    for (int16_t i = 0; i < thickness; ++i) {
        HorizontalLine(dc, 1, static_cast<int16_t>(width - 1), i, kFrameColour);
        HorizontalLine(dc, 1, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1 - i), kFrameColour);
        VerticalLine(dc, i, 1, static_cast<int16_t>(height - 1), kFrameColour);
        VerticalLine(dc, static_cast<int16_t>(width - 1 - i), 1, static_cast<int16_t>(height - 1), kFrameColour);
    }
    // The heavier frame takes its extra pixel from the face, and the button keeps its size.
    const RECT face = Inflate(client, static_cast<int16_t>(-thickness), static_cast<int16_t>(-thickness));
    Fill(dc, face, kFaceColour);
    int16_t shift = 0;
    // A pressed button has a shadow at the top and left only, and its text moves one pixel right
    // and down.
    if (control.pressed) {
        HorizontalLine(dc, face.left, face.right, face.top, kShadowColour);
        VerticalLine(dc, face.left, face.top, face.bottom, kShadowColour);
        shift = 1;
    } else {
        HorizontalLine(dc, face.left, static_cast<int16_t>(face.right - 1), face.top, kHighlightColour);
        VerticalLine(dc, face.left, face.top, static_cast<int16_t>(face.bottom - 1), kHighlightColour);
        // The second shadow line starts one pixel further in than the first, which gives the
        // corners where shadow and highlight meet a slanted edge.
        for (int16_t i = 0; i < 2; ++i) {
            HorizontalLine(dc, static_cast<int16_t>(face.left + i), face.right, static_cast<int16_t>(face.bottom - 1 - i),
                           kShadowColour);
            VerticalLine(dc, static_cast<int16_t>(face.right - 1 - i), static_cast<int16_t>(face.top + i), face.bottom,
                         kShadowColour);
        }
    }
    const std::string text = TextOf(control.window);
    const int16_t textWidth = gdi::TextWidth(control.font, text);
    const int16_t textHeight = gdi::MetricsOf(control.font).height;
    // Centred in the client area: a text 30 wide on a button 60 wide starts at 15, or at 16 while
    // pressed.
    const auto x = static_cast<int16_t>((width - textWidth) / 2 + shift);
    const auto y = static_cast<int16_t>((height - textHeight) / 2 + shift);
    gdi::DrawTextLine(dc, control.font, text, x, y, face, kTextColour);
    if (GetFocus() == control.window) {
        RECT around{static_cast<int16_t>(x - 2), static_cast<int16_t>(y), static_cast<int16_t>(x + textWidth + 2),
                    static_cast<int16_t>(y + textHeight)};
        // Cut to the face first and shrunk afterwards, so the focus frame stays off the button's
        // edges even when the text is wider than the face.
        IntersectRect(&around, &around, &face);
        FocusFrame(dc, Inflate(around, -1, -1));
    }
}

void PaintCheckBox(HDC dc, const Control& control, const RECT& client) {
    const auto height = static_cast<int16_t>(client.bottom - client.top);
    Fill(dc, client, kWindowColour);
    // The box is centred in height: a control 20 high has it at 4.
    const auto top = static_cast<int16_t>((height - kCheckSize) / 2);
    const RECT box{0, top, kCheckSize, static_cast<int16_t>(top + kCheckSize)};
    Frame(dc, box, kFrameColour);
    if (control.checked) {
        // Windows 3.1 ticks a box with a cross from corner to corner.
        for (int16_t i = 1; i < kCheckSize - 1; ++i) {
            // One pixel of each diagonal per step: i = 1 fills columns 1 and 10 of the box's
            // second row. Running from 1 to 10 keeps the cross inside the frame.
            Fill(dc, RECT{i, static_cast<int16_t>(top + i), static_cast<int16_t>(i + 1), static_cast<int16_t>(top + i + 1)},
                 kFrameColour);
            Fill(dc,
                 RECT{static_cast<int16_t>(kCheckSize - 1 - i), static_cast<int16_t>(top + i),
                      static_cast<int16_t>(kCheckSize - i), static_cast<int16_t>(top + i + 1)},
                 kFrameColour);
        }
    }
    const std::string text = TextOf(control.window);
    const int16_t textHeight = gdi::MetricsOf(control.font).height;
    const int16_t x = kCheckSize + kCheckGap;
    const auto y = static_cast<int16_t>((height - textHeight) / 2);
    gdi::DrawTextLine(dc, control.font, text, x, y, client, kTextColour);
    if (GetFocus() == control.window) {
        // The focus frame surrounds the text only, not the box, and is cut to the client area.
        RECT around{static_cast<int16_t>(x - 1), y, static_cast<int16_t>(x + gdi::TextWidth(control.font, text) + 1),
                    static_cast<int16_t>(y + textHeight)};
        IntersectRect(&around, &around, &client);
        FocusFrame(dc, around);
    }
}

// Siblings overlap a group box without clipping one another, so its
// background goes only where none of the controls it frames lies.
void FillAroundSiblings(HDC dc, const Control& control, const RECT& client) {
    RECT own;
    GetWindowRect(control.window, &own);
    gdi::Region background(gdi::Box{client.left, client.top, client.right, client.bottom});
    const Dialog* dialog = FindDialog(control.dialog);
    // Without a dialog there are no siblings, and the whole client area is filled.
    for (HWND other : dialog ? dialog->controls : std::vector<HWND>{}) {
        // A hidden sibling is not spared, or a hole would be left where it lies.
        if (other == control.window || !IsWindowVisible(other)) {
            continue;
        }
        RECT r;
        GetWindowRect(other, &r);
        // Both rectangles are in screen coordinates, so the group box's corner is taken off: with
        // the box at 100, 50 a sibling at 110, 70 is cut out at 10, 20.
        background.Subtract(gdi::Box{r.left - own.left, r.top - own.top, r.right - own.left, r.bottom - own.top});
    }
    for (const gdi::Box& box : background.Boxes()) {
        Fill(dc, RECT{static_cast<int16_t>(box.left), static_cast<int16_t>(box.top), static_cast<int16_t>(box.right),
                      static_cast<int16_t>(box.bottom)},
             kWindowColour);
    }
}

// The order matters: the frame is drawn in one piece, then a gap is filled over its top line, then
// the caption is drawn into the gap.
void PaintGroupBox(HDC dc, const Control& control, const RECT& client) {
    FillAroundSiblings(dc, control, client);
    const int16_t textHeight = gdi::MetricsOf(control.font).height;
    // The top line runs through the middle of the caption: with text 13 high it lies at 6.
    const auto line = static_cast<int16_t>(textHeight / 2);
    Frame(dc, RECT{client.left, line, client.right, client.bottom}, kFrameColour);
    const std::string text = TextOf(control.window);
    if (!text.empty()) {
        const int16_t x = gdi::MetricsOf(control.font).averageWidth;
        const int16_t width = gdi::TextWidth(control.font, text);
        // The gap reaches two pixels past the text on either side.
        const RECT gap{static_cast<int16_t>(x - 2), 0, static_cast<int16_t>(x + width + 2), textHeight};
        Fill(dc, gap, kWindowColour);
        gdi::DrawTextLine(dc, control.font, text, x, 0, client, kTextColour);
    }
}

// BeginPaint and EndPaint must enclose the drawing: BeginPaint also marks the window as up to
// date, without which WM_PAINT would keep coming.
void Paint(const Control& control) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control.window, &paint);
    RECT client;
    GetClientRect(control.window, &client);
    switch (control.kind) {
        case ControlKind::PushButton:
            PaintPushButton(dc, control, client);
            break;
        case ControlKind::CheckBox:
            PaintCheckBox(dc, control, client);
            break;
        default:
            PaintGroupBox(dc, control, client);
            break;
    }
    EndPaint(control.window, &paint);
}

// What a click does: an automatic check box changes its state first, then
// the dialog hears of the click.
void Click(Control& control) {
    if (control.kind == ControlKind::CheckBox) {
        // The low four bits of the style hold the kind of button. Other check boxes keep their
        // state until the program sends BM_SETCHECK.
        if ((control.style & 0x0F) == BS_AUTOCHECKBOX) {
            control.checked = !control.checked;
        }
        InvalidateRect(control.window, nullptr, TRUE);
    }
    // Sent last, so that a program asking with BM_GETCHECK in its handler gets the new state.
    NotifyCommand(control, BN_CLICKED);
}

// Ends a press by the mouse or by Space.
void Release(Control& control) {
    // Cleared before the capture is let go, so that whatever follows finds no press in progress.
    control.pressed = false;
    // A press by Space takes no capture, so there may be none to release.
    if (GetCapture() == control.window) {
        ReleaseCapture();
    }
    InvalidateRect(control.window, nullptr, TRUE);
}

// The position is read as signed numbers because a captured mouse can be left of the window or
// above it: a low word of 0xFFFB is -5. The right and bottom edges lie outside.
bool Inside(HWND window, LPARAM lParam) {
    RECT client;
    GetClientRect(window, &client);
    const auto x = static_cast<int16_t>(LOWORD(lParam));
    const auto y = static_cast<int16_t>(HIWORD(lParam));
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

}  // namespace

// A press is remembered in `pressed` from button or key down until Release; only a release that
// counts goes on to Click. Group boxes take no part in this and just paint. A window without a
// Control gets the default handling.
LRESULT ButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Control* control = ControlForMessage(window, message);
    if (!control) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    const bool clickable = control->kind != ControlKind::GroupBox;
    switch (message) {
        case WM_PAINT:
            Paint(*control);
            return 0;
        // Claims that the background is erased, since the paint functions fill it themselves;
        // erasing it here as well would flicker.
        case WM_ERASEBKGND:
            return 1;
        case WM_NCHITTEST:
            // Clicks on a group box fall through to what lies beneath.
            return clickable ? HTCLIENT : HTTRANSPARENT;
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click and must count as a press
        // too, or that click would be lost.
        case WM_LBUTTONDBLCLK:
            if (clickable) {
                SetFocus(window);
                // With the capture the window hears of the button's release wherever the mouse is
                // by then.
                SetCapture(window);
                control->pressed = true;
                InvalidateRect(window, nullptr, TRUE);
            }
            return 0;
        case WM_LBUTTONUP:
            if (control->pressed) {
                // The press is over and the capture free before Click runs the program's handler,
                // which may well open another window.
                Release(*control);
                // Letting go outside the control cancels the click.
                if (Inside(window, lParam)) {
                    Click(*control);
                }
            }
            return 0;
        case WM_KEYDOWN:
            // Space presses the control; its repeats change nothing.
            if (clickable && wParam == VK_SPACE) {
                if (!control->pressed) {
                    control->pressed = true;
                    InvalidateRect(window, nullptr, TRUE);
                }
                return 0;
            }
            // Other keys go on to the default handling.
            break;
        case WM_KEYUP:
            // Letting go of Space is the click, as letting go of the mouse is.
            if (clickable && wParam == VK_SPACE && control->pressed) {
                Release(*control);
                Click(*control);
                return 0;
            }
            break;
        case WM_KILLFOCUS:
            // A press the focus leaves behind comes to nothing.
            if (control->pressed) {
                Release(*control);
            }
            // Losing the focus changes the look just as gaining it does, so both redraw.
            [[fallthrough]];
        case WM_SETFOCUS:
            InvalidateRect(window, nullptr, TRUE);
            if (control->kind == ControlKind::PushButton) {
                // The heavy frame may pass to or from any push button of the dialog, so they are
                // all redrawn.
                InvalidatePushButtons(control->dialog);
            }
            return 0;
        case WM_SETTEXT:
            InvalidateRect(window, nullptr, TRUE);
            // DefWindowProc still has to store the text. Invalidating before that does no harm, as
            // painting comes later and reads the new text.
            break;
        case BM_GETCHECK:
            return control->checked ? 1 : 0;
        case BM_SETCHECK:
            // Any value but 0 checks the box, and the dialog is not notified, unlike after a
            // click.
            control->checked = wParam != 0;
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        default:
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace dialogs
