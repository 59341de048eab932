#include <cstring>

#include "src/diag/diag.h"
#include "src/settings/password.h"
#include "src/settings/settings.h"

char TypedPassword[32];

// Only OK closes the prompt: it has no Cancel, and Esc does nothing.
BOOL PasswordPromptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        TypedPassword[0] = 0;
        SetActiveWindow(GetDlgItem(dialog, 1009));
        return 0;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        GetDlgItemText(dialog, 1009, TypedPassword, 16);
        ScramblePassword(TypedPassword);
        EndDialog(dialog, 1);
        return 1;
    }
    return 0;
}

BOOL CheckPassword(HWND owner) {
    if (!Settings.PasswordOn) {
        return 1;
    }
    DialogBox(Instance, "GetPassword", owner, PasswordPromptProc);
    // Both texts are scrambled; the trace names neither.
    BOOL match = std::strcmp(TypedPassword, Settings.Password) == 0;
    Trace(match ? "password entered: match\n" : "password entered: no match\n");
    return match;
}
