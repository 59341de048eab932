// Runs one dialog template on the real display and reports on standard
// output: "ready" with the dialog's place, "item ID X Y W H" for each control
// (in the dialog window's coordinates), "command ID TEXT" for every command
// with the text of edit box 1002 (or 1010), and "result N" when it ends.
// Box 1002 starts with "12". Enter and Esc end it (commands 1 and 2).
#include <cstdio>
#include <cstring>

#include "src/resources/resources.h"
#include "win16/host/sdl/sdl_host.h"
#include "win16/windows.h"

namespace {

const int16_t kReported[] = {1, 2, 1001, 1002, 1003, 1004, 1005, 1008, 1009, 1010, 1011, 1012, 1013};

BOOL ProbeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        RECT outer;
        GetWindowRect(dialog, &outer);
        std::printf("ready %d %d %d %d\n", outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
        for (int16_t id : kReported) {
            HWND item = GetDlgItem(dialog, id);
            if (item) {
                RECT r;
                GetWindowRect(item, &r);
                std::printf("item %d %d %d %d %d\n", id, r.left - outer.left, r.top - outer.top, r.right - r.left,
                            r.bottom - r.top);
            }
        }
        std::fflush(stdout);
        SetDlgItemText(dialog, 1002, "12");
        return TRUE;
    }
    if (message == WM_COMMAND) {
        char text[64] = "";
        const int16_t box = GetDlgItem(dialog, 1002) ? 1002 : 1010;
        GetDlgItemText(dialog, box, text, 16);
        std::printf("command %d %s\n", wParam, text);
        std::fflush(stdout);
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(dialog, static_cast<int16_t>(wParam));
        }
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
    host::Install(SdlHost());
    RegisterProgramResources();
    const char* name = argc > 1 ? argv[1] : "AppConfigEng";
    const int16_t result = DialogBox(HINSTANCE(), name, HWND(), ProbeDialogProc);
    std::printf("result %d\n", result);
    std::fflush(stdout);
    return 0;
}
