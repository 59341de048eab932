#include "src/diag/diag.h"
#include "src/display/display.h"
#include "src/settings/password.h"
#include "src/shell/shell.h"

void RequestClose(HWND owner) {
    if (CloseOwnedByFramework) {
        return;
    }
    if (!QuitAccepted && CheckPassword(owner)) {
        Trace("PASSWORD OK\n");
        QuitAccepted = 1;
        if (TimerId != 0) {
            KillTimer(MainWindow, 1);
        }
        PostQuitMessage(0);
        return;
    }
    // The prompt sat in the top-left corner: the next frame copies that area
    // back from the frame buffer, which the prompt never covered.
    DirtyRectList.count = 1;
    DirtyRectList.entries[0] = DirtyRect{0, 0, PictureWidth, PictureHeight};
    MouseCloseGuard = 0;
}
