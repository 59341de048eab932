#include "win16/host/win32/win32_host_class.h"

namespace win32_host {

uint8_t HeldModifiers() {
    uint8_t bits = 0;
    if (GetKeyState(VK_SHIFT) < 0) {
        bits |= host::ModShift;
    }
    if (GetKeyState(VK_CONTROL) < 0) {
        bits |= host::ModCtrl;
    }
    if (GetKeyState(VK_MENU) < 0) {
        bits |= host::ModAlt;
    }
    return bits;
}

namespace {

// The character the key types with the keyboard's state now, in code page
// 1252 as the program's text is; 0 when it types none or one outside it.
char TypedCharacter(WPARAM vk, LPARAM lParam) {
    BYTE state[256];
    if (!GetKeyboardState(state)) {
        return 0;
    }
    // Alt with a letter types nothing here, as on Linux; Ctrl's control
    // characters stay.
    state[VK_MENU] = state[VK_LMENU] = state[VK_RMENU] = 0;
    wchar_t typed[4];
    const UINT scan = (lParam >> 16) & 0xFF;
    // Flag 4: the keyboard's dead-key state is left as it was.
    int count = ToUnicode(static_cast<UINT>(vk), scan, state, typed, 4, 4);
    if (count != 1) {
        return 0;
    }
    char ansi = 0;
    BOOL lost = FALSE;
    if (WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, typed, 1, &ansi, 1, nullptr, &lost) != 1 || lost) {
        return 0;
    }
    return ansi;
}

}  // namespace

host::Event KeyEvent(UINT message, WPARAM wParam, LPARAM lParam) {
    host::Event key{};
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    key.type = down ? host::EventType::KeyDown : host::EventType::KeyUp;
    key.vk = static_cast<uint16_t>(wParam & 0xFF);
    key.modifiers = HeldModifiers();
    key.repeat = down && (lParam & (1 << 30)) != 0;
    key.ch = down ? TypedCharacter(wParam, lParam) : 0;
    return key;
}

}  // namespace win32_host
