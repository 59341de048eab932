// The controls of a dialog by id: GetDlgItem, the texts of controls, and
// messages to them.
#include <algorithm>
#include <cstring>

#include "win16/user/dialog_internal.h"

namespace {

// Searches in tab order, so the first of several controls with the same id wins. Null means no
// such dialog or no such id. FindControl needs no check here, as a control's record and its entry
// in the list are removed together.
dialogs::Control* ItemOf(HWND dialog, int16_t id) {
    const dialogs::Dialog* record = dialogs::FindDialog(dialog);
    if (!record) {
        return nullptr;
    }
    for (HWND control : record->controls) {
        dialogs::Control* item = dialogs::FindControl(control);
        if (item->id == id) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace

HWND GetDlgItem(HWND dialog, int16_t id) {
    const dialogs::Control* item = ItemOf(dialog, id);
    return item ? item->window : HWND();
}

void SetDlgItemText(HWND dialog, int16_t id, LPCSTR text) {
    dialogs::Control* item = ItemOf(dialog, id);
    if (!item) {
        return;
    }
    if (item->kind == dialogs::ControlKind::Edit) {
        // An edit box keeps its text in its control record, not in the window's text, so reading
        // and writing both branch on the kind.
        dialogs::SetEditText(*item, text ? text : "");
    } else {
        SetWindowText(item->window, text ? text : "");
        InvalidateRect(item->window, nullptr, TRUE);
    }
}

int16_t GetDlgItemText(HWND dialog, int16_t id, LPSTR buffer, int16_t size) {
    if (!buffer || size <= 0) {
        return 0;
    }
    const dialogs::Control* item = ItemOf(dialog, id);
    if (!item) {
        // A missing control still leaves the caller a valid empty string.
        buffer[0] = '\0';
        return 0;
    }
    if (item->kind != dialogs::ControlKind::Edit) {
        return GetWindowText(item->window, buffer, size);
    }
    // The size counts the terminating zero.
    const size_t length = std::min(item->text.size(), static_cast<size_t>(size - 1));
    // With size 5, a text of 10 characters gives 4 and the zero; with size 1, only the zero is
    // written.
    std::memcpy(buffer, item->text.data(), length);
    buffer[length] = '\0';
    return static_cast<int16_t>(length);
}

LRESULT SendDlgItemMessage(HWND dialog, int16_t id, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND control = GetDlgItem(dialog, id);
    // A missing control also answers 0, so the caller can't tell it from a control that returned
    // 0.
    return control ? SendMessage(control, message, wParam, lParam) : 0;
}
