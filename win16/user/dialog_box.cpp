// DialogBox and EndDialog: a dialog made from its template, laid out in
// dialog units of its font, run modally over its disabled owner.
#include "win16/gdi/text.h"
#include "win16/host/host.h"
#include "win16/kernel/kernel.h"
#include "win16/user/dialog_internal.h"
#include "win16/user/dialog_layout.h"
#include "win16/user/modal.h"

namespace dialogs {

namespace {

ControlKind KindOf(const DialogItemTemplate& item) {
    const std::string_view name = item.className ? item.className : "";
    const DWORD low = item.style & 0x0F;
    if (name == "BUTTON") {
        if (low == BS_GROUPBOX) {
            return ControlKind::GroupBox;
        }
        if (low == BS_CHECKBOX || low == BS_AUTOCHECKBOX) {
            return ControlKind::CheckBox;
        }
        return ControlKind::PushButton;
    }
    if (name == "EDIT") {
        return ControlKind::Edit;
    }
    return low == SS_ICON ? ControlKind::Icon : ControlKind::Text;
}

HWND FirstTabStop(const Dialog& dialog) {
    for (HWND control : dialog.controls) {
        if ((FindControl(control)->style & WS_TABSTOP) && IsWindowEnabled(control)) {
            return control;
        }
    }
    return HWND();
}

bool IsInside(HWND window, HWND dialog) { return window == dialog || IsChild(dialog, window); }

}  // namespace

HWND CreateControl(Dialog& dialog, const DialogItemTemplate& item, const RECT& pixels, HINSTANCE instance) {
    const ControlKind kind = KindOf(item);
    const char* className = kind == ControlKind::Edit                                  ? "EDIT"
                            : kind == ControlKind::Text || kind == ControlKind::Icon ? "STATIC"
                                                                                     : "BUTTON";
    HWND window = CreateWindow(className, item.text ? item.text : "", WS_CHILD | WS_VISIBLE | item.style, pixels.left,
                               pixels.top, static_cast<int16_t>(pixels.right - pixels.left),
                               static_cast<int16_t>(pixels.bottom - pixels.top), dialog.window,
                               HMENU(static_cast<uint16_t>(item.id)), instance, nullptr);
    if (!window) {
        return window;
    }
    Control& control = AddControl(window);
    control.dialog = dialog.window;
    control.id = item.id;
    control.kind = kind;
    control.style = item.style;
    control.font = dialog.font;
    control.defaultButton = kind == ControlKind::PushButton && (item.style & 0x0F) == BS_DEFPUSHBUTTON;
    if (kind == ControlKind::Edit) {
        SetEditText(control, item.text ? item.text : "");
    }
    if (kind == ControlKind::Icon && item.text) {
        LoadIconImage(instance, FindResource(instance, item.text, RT_ICON), &control.icon);
    }
    dialog.controls.push_back(window);
    return window;
}

bool DisableOwner(HWND owner) {
    const bool wasEnabled = owner && IsWindowEnabled(owner);
    if (Dialog* ownerDialog = FindDialog(owner)) {
        SaveDialogFocus(*ownerDialog);
    }
    if (owner) {
        EnableWindow(owner, FALSE);
    }
    return wasEnabled;
}

int16_t RunDialog(HWND window, HWND owner, bool visible, bool systemModal, LRESULT initAnswer, bool ownerWasEnabled) {
    HWND focusAfterInit = GetFocus();
    const HWND previousSystemModal = modal::SystemModalWindow();
    // A dialog opened while a system-modal one is up is system-modal in its
    // turn, as the window then active is on Windows: else no input could
    // reach it and nothing could close it.
    const bool takesSystemModal = systemModal || previousSystemModal;
    if (takesSystemModal) {
        modal::SetSystemModalWindow(window);
    }
    if (visible) {
        ShowWindow(window, SW_SHOW);
    }
    const Dialog* dialog = FindDialog(window);
    if (initAnswer && dialog) {
        FocusControl(FirstTabStop(*dialog));
    } else if (focusAfterInit && IsInside(focusAfterInit, window) && focusAfterInit != window) {
        SetFocus(focusAfterInit);
    }
    const int16_t result = RunModal(window);
    if (takesSystemModal) {
        modal::SetSystemModalWindow(previousSystemModal);
    }
    // The owner comes back before the dialog goes, so that it is the window
    // activated when the dialog disappears.
    if (ownerWasEnabled) {
        EnableWindow(owner, TRUE);
    }
    // The records of the dialog and its controls go with their windows.
    DestroyWindow(window);
    if (ownerWasEnabled) {
        SetActiveWindow(owner);
    }
    return result;
}

}  // namespace dialogs

int16_t DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    using namespace dialogs;
    HRSRC found = FindResource(instance, templateName, RT_DIALOG);
    if (!found || SizeofResource(instance, found) < sizeof(DialogTemplate)) {
        return -1;
    }
    // The template's texts and items are the program's own data, so a copy
    // of it serves the whole run and the resource goes at once.
    HGLOBAL loaded = LoadResource(instance, found);
    const auto* locked = static_cast<const DialogTemplate*>(LockResource(loaded));
    const bool present = locked != nullptr;
    const DialogTemplate copy = present ? *locked : DialogTemplate{};
    GlobalUnlock(loaded);
    FreeResource(loaded);
    const DialogTemplate* tmpl = &copy;
    if (!present || (tmpl->itemCount > 0 && !tmpl->items)) {
        return -1;
    }
    // Without a display no dialog can be made; its loop would wait forever.
    if (!host::Current().Connect()) {
        return -1;
    }
    RegisterDialogClasses();
    const gdi::Font* font = gdi::FindFont(tmpl->fontName ? tmpl->fontName : "System", tmpl->pointSize, false);
    const gdi::BaseUnits units = gdi::DialogBaseUnits(font);
    const RECT client = DialogUnitsToPixels(units, tmpl->x, tmpl->y, tmpl->cx, tmpl->cy);
    const DWORD style = tmpl->style & ~static_cast<DWORD>(WS_VISIBLE | WS_CHILD);
    const bool ownerWasEnabled = DisableOwner(owner);
    HWND window = CreateDialogWindow(tmpl->caption ? tmpl->caption : "", style, owner, client, instance);
    if (!window) {
        if (ownerWasEnabled) {
            EnableWindow(owner, TRUE);
        }
        return -1;
    }
    Dialog& dialog = AddDialog(window);
    dialog.owner = owner;
    dialog.proc = proc;
    dialog.font = font;
    for (int16_t i = 0; i < tmpl->itemCount; ++i) {
        const DialogItemTemplate& item = tmpl->items[i];
        CreateControl(dialog, item, DialogUnitsToPixels(units, item.x, item.y, item.cx, item.cy), instance);
    }
    // Group boxes lie underneath the controls they frame; the others stack
    // in tab order, the first on top, so that clicks find the right one.
    for (int pass = 0; pass < 2; ++pass) {
        for (HWND control : dialog.controls) {
            if ((FindControl(control)->kind == ControlKind::GroupBox) == (pass == 1)) {
                SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            }
        }
    }
    const LRESULT answer = proc ? proc(window, WM_INITDIALOG, FirstTabStop(dialog).value, 0) : TRUE;
    return RunDialog(window, owner, (tmpl->style & WS_VISIBLE) != 0, (tmpl->style & DS_SYSMODAL) != 0, answer,
                     ownerWasEnabled);
}

void EndDialog(HWND window, int16_t result) {
    dialogs::Dialog* dialog = dialogs::FindDialog(window);
    if (dialog) {
        dialog->ended = true;
        dialog->result = result;
    }
}
