#include <cstring>

#include "src/settings/password.h"
#include "src/settings/settings.h"

namespace {

char NewText[32];
char VerifyText[32];

// What is left in the working buffers once the dialog is done with them, so
// no typed password stays in memory.
void OverwriteWorkingCopies() {
    static const char Filler[] = "31415926535897";
    std::strcpy(NewText, Filler);
    std::strcpy(VerifyText, Filler);
}

BOOL Confirm(HWND dialog) {
    GetDlgItemText(dialog, 1010, NewText, 16);
    GetDlgItemText(dialog, 1011, VerifyText, 16);
    if (NewText[0] == 0) {
        Settings.Password[0] = 0;
        Settings.PasswordOn = 0;
        EndDialog(dialog, 1);
    } else if (std::strcmp(NewText, VerifyText) != 0) {
        // Stays open with the new password's box forward.
        SetActiveWindow(GetDlgItem(dialog, 1010));
        return 1;
    } else {
        std::strcpy(Settings.Password, NewText);
        ScramblePassword(Settings.Password);
        Settings.PasswordOn = 1;
        EndDialog(dialog, 1);
    }
    OverwriteWorkingCopies();
    return 1;
}

}  // namespace

// Answers 0 to WM_INITDIALOG too, so the dialog manager sets no focus.
BOOL ChangePasswordProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && wParam == IDOK) {
        return Confirm(dialog);
    }
    if (message == WM_COMMAND && wParam == IDCANCEL) {
        // A password set earlier stays stored, switched off.
        Settings.PasswordOn = 0;
        EndDialog(dialog, 0);
        OverwriteWorkingCopies();
        return 1;
    }
    OverwriteWorkingCopies();
    return 0;
}
