// Where a dialog and its controls go, in pixels.
#include "win16/user/dialog_layout.h"

#include "win16/user/dialog_internal.h"

namespace dialogs {

namespace {

int16_t MulDiv(int16_t value, int16_t numerator, int16_t denominator) {
    const int32_t product = static_cast<int32_t>(value) * numerator;
    const int32_t half = denominator / 2;
    return static_cast<int16_t>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

RECT DialogUnitsToPixels(const gdi::BaseUnits& units, int16_t x, int16_t y, int16_t cx, int16_t cy) {
    const int16_t left = MulDiv(x, units.x, 4);
    const int16_t top = MulDiv(y, units.y, 8);
    return RECT{left, top, static_cast<int16_t>(left + MulDiv(cx, units.x, 4)),
                static_cast<int16_t>(top + MulDiv(cy, units.y, 8))};
}

HWND CreateDialogWindow(LPCSTR caption, DWORD style, HWND owner, const RECT& client, HINSTANCE instance) {
    POINT origin{0, 0};
    if (owner) {
        ClientToScreen(owner, &origin);
    }
    const auto x = static_cast<int16_t>(origin.x + client.left);
    const auto y = static_cast<int16_t>(origin.y + client.top);
    const auto width = static_cast<int16_t>(client.right - client.left);
    const auto height = static_cast<int16_t>(client.bottom - client.top);
    // Made with its owner as parent, the dialog is a top-level window the owner owns.
    HWND window = CreateWindow(kDialogClass, caption, style, x, y, width, height, owner, HMENU(), instance, nullptr);
    if (!window) {
        return window;
    }
    // Grow the window by its frame and caption so the client area is whole.
    RECT inside;
    GetClientRect(window, &inside);
    SetWindowPos(window, HWND(), x, y, static_cast<int16_t>(width + (width - inside.right)),
                 static_cast<int16_t>(height + (height - inside.bottom)), SWP_NOZORDER | SWP_NOACTIVATE);
    return window;
}

}  // namespace dialogs
