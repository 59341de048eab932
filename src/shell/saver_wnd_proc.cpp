/*
 * Routes the saver window's messages to the shell's handlers for ticks, keys, mouse, paint and
 * size. A case that returns ends the message there, while one that breaks goes on to DefWindowProc
 * as well. The frame timer and the countdown's starting time are set when the window is created.
 */
#include "src/display/display.h"
#include "src/shell/shell.h"
#include "src/shell/shell_parts.h"

LRESULT SaverWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            TimerId = SetTimer(window, 1, TICK_MS, nullptr);
            TimerElapse = TICK_MS;
            // The auto-stop countdown measures from this moment, so time spent before the window
            // existed is not counted.
            CountedUntil = GetTickCount();
            break;
        case WM_DESTROY:
            if (TimerId != 0) {
                KillTimer(window, 1);
            }
            PostQuitMessage(0);
            break;
        case WM_SIZE:
            FollowWindowSize(int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam)));
            break;
        case WM_ACTIVATE:
        case WM_ACTIVATEAPP:
            // Zero means the saver is losing activation, which is put to the same test as a mouse
            // movement.
            if (wParam == 0) {
                MouseTest();
            }
            break;
        case WM_PAINT:
            PaintWindow(window);
            ResumeTicks(window);
            return 0;
        case WM_SETCURSOR:
            SetCursor(HCURSOR());
            break;
        case WM_NCACTIVATE:
            // The saver is never shown inactive.
            if (wParam == 0) {
                return 0;
            }
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            HandleKey(wParam);
            ShowKeyNow(window);
            // Must follow HandleKey, so the frame drawn shows what the key changed. Alt+F4 then
            // goes on to DefWindowProc, which turns it into the SC_CLOSE refused below.
            break;
        case WM_COMMAND:
            return 0;
        case WM_SYSCOMMAND:
            // No other screen saver starts over this one, and Alt+F4's close
            // command does not end it behind the password's back.
            if (wParam == SC_SCREENSAVE || wParam == SC_CLOSE) {
                return 0;
            }
            break;
        case WM_TIMER:
            HandleTick(window);
            break;
        case WM_MOUSEMOVE:
            MouseTest();
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            HandleButton();
            break;
        case WM_QUERYNEWPALETTE:
            return RealizeFramePalette(window);
        case WM_PALETTECHANGED:
            // Answering the window's own palette change would raise another such message, without
            // end.
            if (HWND(wParam) != window) {
                return RealizeFramePalette(window);
            }
            break;
        default:
            break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
