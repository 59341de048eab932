// The modal loop of a dialog: it keeps dispatching every window's messages
// (so timers elsewhere keep firing) and gives the dialog its keyboard
// interface: Tab and Shift+Tab between tab stops, Enter and Esc.
#include "win16/user/dialog_internal.h"
#include "win16/user/modal.h"

namespace dialogs {

namespace {

bool IsInside(HWND window, HWND dialog) { return window == dialog || IsChild(dialog, window); }

bool CanTakeFocus(HWND control) {
    const Control* record = FindControl(control);
    return record && (record->style & WS_TABSTOP) && IsWindowVisible(control) && IsWindowEnabled(control);
}

void MoveFocus(const Dialog& dialog, bool backwards) {
    const auto count = static_cast<int>(dialog.controls.size());
    if (count == 0) {
        return;
    }
    int current = -1;
    for (int i = 0; i < count; ++i) {
        if (dialog.controls[static_cast<size_t>(i)] == GetFocus()) {
            current = i;
        }
    }
    if (current < 0) {
        current = backwards ? 0 : count - 1;
    }
    for (int step = 1; step <= count; ++step) {
        const int index = ((current + (backwards ? -step : step)) % count + count) % count;
        const HWND candidate = dialog.controls[static_cast<size_t>(index)];
        if (CanTakeFocus(candidate)) {
            FocusControl(candidate);
            return;
        }
    }
}

// The button Enter stands for: the focused push button, else the default
// push button, else none (the command is then IDOK alone).
const Control* EnterButton(const Dialog& dialog) {
    const Control* focused = FindControl(GetFocus());
    if (focused && focused->dialog == dialog.window && focused->kind == ControlKind::PushButton) {
        return focused;
    }
    for (HWND control : dialog.controls) {
        const Control* record = FindControl(control);
        if (record->kind == ControlKind::PushButton && record->defaultButton) {
            return record;
        }
    }
    return nullptr;
}

void SendCommand(const Dialog& dialog, int16_t id) {
    HWND control;
    for (HWND candidate : dialog.controls) {
        if (FindControl(candidate)->id == id) {
            control = candidate;
        }
    }
    SendMessage(dialog.window, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(control.value, BN_CLICKED));
}

// Handles the dialog's own keys; false for messages the loop dispatches.
bool HandleDialogKey(const Dialog& dialog, const MSG& msg) {
    if (msg.message != WM_KEYDOWN || !IsInside(msg.hwnd, dialog.window)) {
        return false;
    }
    switch (msg.wParam) {
        case VK_TAB:
            MoveFocus(dialog, GetKeyState(VK_SHIFT) < 0);
            return true;
        case VK_RETURN: {
            const Control* button = EnterButton(dialog);
            SendCommand(dialog, button ? button->id : static_cast<int16_t>(IDOK));
            return true;
        }
        case VK_ESCAPE:
            SendCommand(dialog, IDCANCEL);
            return true;
        default:
            return false;
    }
}

}  // namespace

int16_t RunModal(HWND window) {
    MSG msg{};
    // The record is looked up afresh after every message: the dialog, or
    // its owner and so the dialog, may have been destroyed meanwhile.
    for (const Dialog* dialog = FindDialog(window); dialog && !dialog->ended; dialog = FindDialog(window)) {
        if (modal::Terminating()) {
            return IDCANCEL;
        }
        if (!GetMessage(&msg, HWND(), 0, 0)) {
            // The main loop must still see the quit message.
            PostQuitMessage(static_cast<int16_t>(msg.wParam));
            return IDCANCEL;
        }
        dialog = FindDialog(window);
        if (dialog && HandleDialogKey(*dialog, msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    const Dialog* ended = FindDialog(window);
    return ended ? ended->result : static_cast<int16_t>(IDCANCEL);
}

void FocusControl(HWND control) {
    if (!control) {
        return;
    }
    Control* record = FindControl(control);
    if (record && record->kind == ControlKind::Edit) {
        record->allSelected = !record->text.empty();
        record->caret = record->text.size();
    }
    SetFocus(control);
    InvalidateRect(control, nullptr, TRUE);
}

void NotifyCommand(const Control& control, WORD code) {
    SendMessage(control.dialog, WM_COMMAND, static_cast<WPARAM>(control.id), MAKELPARAM(control.window.value, code));
}

}  // namespace dialogs
