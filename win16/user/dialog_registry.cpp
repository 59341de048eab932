// The records of the dialogs and controls that exist, by window handle.
#include <algorithm>
#include <map>

#include "win16/user/dialog_internal.h"

namespace dialogs {

namespace {

std::map<uint16_t, Dialog> dialogsByWindow;
std::map<uint16_t, Control> controlsByWindow;

}  // namespace

Dialog* FindDialog(HWND window) {
    auto found = dialogsByWindow.find(window.value);
    return found == dialogsByWindow.end() ? nullptr : &found->second;
}

Control* FindControl(HWND window) {
    auto found = controlsByWindow.find(window.value);
    return found == controlsByWindow.end() ? nullptr : &found->second;
}

Control* ControlForMessage(HWND window, UINT message) {
    if (message == WM_NCDESTROY) {
        ForgetWindow(window);
        return nullptr;
    }
    return FindControl(window);
}

Dialog& AddDialog(HWND window) {
    Dialog& dialog = dialogsByWindow[window.value];
    dialog = Dialog{};
    dialog.window = window;
    return dialog;
}

Control& AddControl(HWND window) {
    Control& control = controlsByWindow[window.value];
    control = Control{};
    control.window = window;
    return control;
}

void ForgetWindow(HWND window) {
    dialogsByWindow.erase(window.value);
    auto control = controlsByWindow.find(window.value);
    if (control != controlsByWindow.end()) {
        // A control destroyed on its own is no longer one of its dialog's.
        if (Dialog* dialog = FindDialog(control->second.dialog)) {
            auto& controls = dialog->controls;
            controls.erase(std::remove(controls.begin(), controls.end(), window), controls.end());
        }
        // What was typed into a password box does not linger in freed memory.
        std::fill(control->second.text.begin(), control->second.text.end(), '\0');
        controlsByWindow.erase(control);
    }
}

void RegisterDialogClasses() {
    struct ClassEntry {
        const char* name;
        WNDPROC proc;
    };
    static const ClassEntry classes[] = {
        {kDialogClass, DialogWindowProc},
        {"BUTTON", ButtonWindowProc},
        {"EDIT", EditWindowProc},
        {"STATIC", StaticWindowProc},
    };
    for (const ClassEntry& entry : classes) {
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = entry.proc;
        windowClass.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
        windowClass.lpszClassName = entry.name;
        // Registering again after the classes exist fails harmlessly.
        RegisterClass(&windowClass);
    }
}

}  // namespace dialogs
