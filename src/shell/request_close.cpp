#include "src/diag/diag.h"
#include "src/display/display.h"
#include "src/settings/password.h"
#include "src/shell/shell.h"
#include "src/shell/shell_parts.h"

void RequestClose(HWND owner) {
    if (CloseOwnedByFramework) {
        return;
    }
    // Opening the prompt deactivates the saver, whose mouse test then asks
    // again, and keys and the countdown go on arriving under it: all of that
    // is this same request, which the prompt is answering.
    if (ClosePromptOpen) {
        return;
    }
    ClosePromptOpen = 1;
    BOOL passed = !QuitAccepted && CheckPassword(owner);
    ClosePromptOpen = 0;
    if (passed) {
        Trace("PASSWORD OK\n");
        QuitAccepted = 1;
        if (TimerId != 0) {
            KillTimer(MainWindow, 1);
        }
        PostQuitMessage(0);
        return;
    }
    // The prompt sat in the top-left corner: the next frame copies that area
    // back from the frame buffer, which the prompt never covered. What is
    // listed stays listed: the clock wiped by the last frame must still leave
    // the screen, or a sliver of it stays behind outside that area.
    PushDirtyRect(0, 0, PictureWidth, PictureHeight);
    MouseCloseGuard = 0;
    ResumeTicks(MainWindow);
}
