// Inside USER's dialog manager: the records of running dialogs and of their
// controls, shared by the dialog, control and message-box files.
#pragma once

#include <string>
#include <vector>

#include "win16/gdi/text.h"
#include "win16/user/icon_image.h"
#include "win16/user/user.h"

namespace dialogs {

enum class ControlKind : uint8_t { PushButton, CheckBox, GroupBox, Edit, Text, Icon };

struct Control {
    HWND window;
    HWND dialog;
    int16_t id = -1;
    ControlKind kind = ControlKind::Text;
    DWORD style = 0;
    const gdi::Font* font = nullptr;
    bool defaultButton = false;  // BS_DEFPUSHBUTTON in the template
    bool checked = false;
    bool pressed = false;  // a push button held down by the mouse
    // Edit boxes.
    std::string text;
    size_t caret = 0;
    int16_t scroll = 0;  // pixels of text scrolled out to the left
    bool allSelected = false;
    size_t limit = 30000;
    IconPixels icon;
};

struct Dialog {
    HWND window;
    HWND owner;
    DLGPROC proc = nullptr;
    const gdi::Font* font = nullptr;
    std::vector<HWND> controls;  // in tab order
    HWND focusSaved;             // the control focused when it was last deactivated
    bool ended = false;
    int16_t result = 0;
};

// The class names USER registers for dialogs and their controls.
inline constexpr const char* kDialogClass = "#32770";

// Registers the dialog and control window classes when they are missing.
void RegisterDialogClasses();

Dialog* FindDialog(HWND window);
Control* FindControl(HWND window);
Dialog& AddDialog(HWND window);
Control& AddControl(HWND window);
void ForgetWindow(HWND window);
// The record a control's window procedure works on for this message: none
// for a window that is not a control, nor once WM_NCDESTROY has forgotten it.
Control* ControlForMessage(HWND window, UINT message);

// Creates a control as a child of the dialog at a pixel rectangle of its
// client area; icons are found among the instance's resources.
HWND CreateControl(Dialog& dialog, const DialogItemTemplate& item, const RECT& pixels, HINSTANCE instance);

// Disables a dialog's owner before the dialog is made; true when it was
// enabled, so that RunDialog enables it again. An owner that is a dialog
// keeps its focused control, to have it back when it is active again.
bool DisableOwner(HWND owner);

// Remembers the dialog's focused control, when the focus is in it.
void SaveDialogFocus(Dialog& dialog);

// Shows a dialog whose controls exist and whose procedure has answered
// WM_INITDIALOG, runs it over its disabled owner, destroys it and returns
// its result. The dialog is named by its window, as anything it calls may
// destroy it.
int16_t RunDialog(HWND window, HWND owner, bool visible, bool systemModal, LRESULT initAnswer, bool ownerWasEnabled);

// The dialog's modal loop until EndDialog or termination; returns the
// result (IDCANCEL on termination, the quit message posted again, and
// IDCANCEL when the dialog's window was destroyed under it).
int16_t RunModal(HWND window);

// Moves the focus to a control the way the keyboard does: an edit box gets
// its whole text selected.
void FocusControl(HWND control);

// Sends WM_COMMAND for a control to its dialog.
void NotifyCommand(const Control& control, WORD code);

// The window procedures of the control classes.
LRESULT ButtonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Edit boxes.
void SetEditText(Control& control, const char* text);

}  // namespace dialogs
