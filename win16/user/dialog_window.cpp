// The dialog class's window procedure: the dialog procedure hears every
// message first; what it leaves is handled as Windows' default dialog
// processing does.
#include "win16/user/control_paint.h"
#include "win16/user/dialog_internal.h"

namespace dialogs {

void SaveDialogFocus(Dialog& dialog) {
    const HWND focus = GetFocus();
    if (IsChild(dialog.window, focus)) {
        dialog.focusSaved = focus;
    }
}

LRESULT DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        ForgetWindow(window);
        return DefWindowProc(window, message, wParam, lParam);
    }
    Dialog* dialog = FindDialog(window);
    if (!dialog) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    if (dialog->proc) {
        const BOOL handled = dialog->proc(window, message, wParam, lParam);
        if (handled) {
            return handled;
        }
        // The procedure may have destroyed the dialog, and its record with it.
        dialog = FindDialog(window);
        if (!dialog) {
            return 0;
        }
    }
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            RECT client;
            GetClientRect(window, &client);
            Fill(dc, client, kWindowColour);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        case WM_ACTIVATE:
            // The focus leaves with the activation and comes back to the
            // control that had it, not to the dialog window itself.
            if (LOWORD(wParam) == WA_INACTIVE) {
                SaveDialogFocus(*dialog);
                return 0;
            }
            if (IsChild(window, dialog->focusSaved)) {
                SetFocus(dialog->focusSaved);
                return 0;
            }
            return DefWindowProc(window, message, wParam, lParam);
        case WM_CLOSE:
            // Closing from the system menu or Alt+F4 is the Cancel command.
            SendMessage(window, WM_COMMAND, IDCANCEL, 0);
            return 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace dialogs
