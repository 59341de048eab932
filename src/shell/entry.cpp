/*
 * Starts the saver, handles queued messages until WM_QUIT, then shuts down and returns that
 * message's wParam; a failed start returns 0 without ShutDown.
 */
#include "src/shell/shell.h"

int16_t WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int16_t showCommand) {
    if (!StartUp(instance, previous, showCommand, commandLine)) {
        return 0;
    }
    MSG msg{};
    for (;;) {
        if (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                break;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        } else if (IdleStep()) {
            // Sleeps until a message arrives, so an empty queue does not spin.
            WaitMessage();
        }
    }
    ShutDown();
    return int16_t(msg.wParam);
}

// Nothing runs in the background: an empty queue means waiting.
BOOL IdleStep() { return 1; }
