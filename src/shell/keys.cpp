/*
 * Turns a key press into an alarm change, a pause toggle or a request to close.
 */
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "src/shell/shell_parts.h"

void HandleKey(WPARAM virtualKey) {
    // Tested before everything else, so with keys not permitted even F10 asks to close.
    if (!Settings.KeysPermitted) {
        RequestClose(HWND());
        return;
    }
    if (virtualKey == VK_F10) {
        Paused = Paused == 0 ? 1 : 0;
        return;
    }
    // These changes touch only the record in memory; nothing here calls WriteSettings.
    switch (virtualKey) {
        case VK_LEFT:
            AlarmStepBack(1);
            break;
        case VK_UP:
            Settings.AlarmOn = 1;
            break;
        case VK_RIGHT:
            AlarmStepForward(1);
            break;
        case VK_DOWN:
            Settings.AlarmOn = 0;
            break;
        case VK_ADD:
            AlarmStepForward(5);
            break;
        case VK_SUBTRACT:
            AlarmStepBack(5);
            break;
        default:
            RequestClose(HWND());
            break;
    }
}
