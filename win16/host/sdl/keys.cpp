/*
 * Turns an SDL key press into a Windows virtual key and then into the character it types. The two
 * functions work as a pair: VirtualKey picks the code, by place for fixed keys and the keypad and
 * by layout symbol for the rest, and TypedCharacter takes that code together with the same keysym.
 * Both read constant tables and keep no state between calls, so the modifiers must be the ones SDL
 * stored in the keysym.
 */
#include "win16/host/sdl/keys.h"

namespace sdl_host {

namespace {

constexpr uint16_t VkClear = 0x0C;

struct ScancodeKey {
    SDL_Scancode scancode;
    uint16_t vk;
};

// Keys that type nothing, and the keypad, go by their place on the keyboard.
constexpr ScancodeKey FixedKeys[] = {
    {SDL_SCANCODE_RETURN, 0x0D},     {SDL_SCANCODE_ESCAPE, 0x1B},      {SDL_SCANCODE_BACKSPACE, 0x08},
    {SDL_SCANCODE_TAB, 0x09},        {SDL_SCANCODE_SPACE, 0x20},       {SDL_SCANCODE_CAPSLOCK, 0x14},
    {SDL_SCANCODE_PRINTSCREEN, 0x2C}, {SDL_SCANCODE_SCROLLLOCK, 0x91}, {SDL_SCANCODE_PAUSE, 0x13},
    {SDL_SCANCODE_INSERT, 0x2D},     {SDL_SCANCODE_HOME, 0x24},        {SDL_SCANCODE_PAGEUP, 0x21},
    {SDL_SCANCODE_DELETE, 0x2E},     {SDL_SCANCODE_END, 0x23},         {SDL_SCANCODE_PAGEDOWN, 0x22},
    {SDL_SCANCODE_RIGHT, 0x27},      {SDL_SCANCODE_LEFT, 0x25},        {SDL_SCANCODE_DOWN, 0x28},
    {SDL_SCANCODE_UP, 0x26},         {SDL_SCANCODE_NUMLOCKCLEAR, 0x90}, {SDL_SCANCODE_KP_DIVIDE, 0x6F},
    {SDL_SCANCODE_KP_MULTIPLY, 0x6A}, {SDL_SCANCODE_KP_MINUS, 0x6D},   {SDL_SCANCODE_KP_PLUS, 0x6B},
    {SDL_SCANCODE_KP_ENTER, 0x0D},   {SDL_SCANCODE_LCTRL, 0x11},       {SDL_SCANCODE_RCTRL, 0x11},
    {SDL_SCANCODE_LSHIFT, 0x10},     {SDL_SCANCODE_RSHIFT, 0x10},      {SDL_SCANCODE_LALT, 0x12},
    {SDL_SCANCODE_RALT, 0x12},       {SDL_SCANCODE_LGUI, 0x5B},        {SDL_SCANCODE_RGUI, 0x5C},
    {SDL_SCANCODE_APPLICATION, 0x5D},
};

// Keypad 1..9, 0 and the decimal point: digits with Num Lock, else the
// cursor keys printed under them.
constexpr SDL_Scancode KeypadKeys[] = {
    SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_2, SDL_SCANCODE_KP_3, SDL_SCANCODE_KP_4, SDL_SCANCODE_KP_5,     SDL_SCANCODE_KP_6,
    SDL_SCANCODE_KP_7, SDL_SCANCODE_KP_8, SDL_SCANCODE_KP_9, SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_PERIOD,
};
// These three tables run parallel to KeypadKeys and must keep its order: index 4 is keypad 5,
// giving 0x65 or VkClear, and the character '5'.
constexpr uint16_t KeypadNumLockVk[] = {0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x60, 0x6E};
constexpr uint16_t KeypadCursorVk[] = {0x23, 0x28, 0x22, 0x25, VkClear, 0x27, 0x24, 0x26, 0x21, 0x2D, 0x2E};
constexpr char KeypadChars[] = "1234567890.";

// Searched both ways: VirtualKey looks up plain to find vk, TypedCharacter looks up vk to find the
// character.
struct Punctuation {
    char plain;
    char shifted;
    uint16_t vk;
};

constexpr Punctuation PunctuationKeys[] = {
    {';', ':', 0xBA}, {'=', '+', 0xBB}, {',', '<', 0xBC}, {'-', '_', 0xBD}, {'.', '>', 0xBE}, {'/', '?', 0xBF},
    {'`', '~', 0xC0}, {'[', '{', 0xDB}, {'\\', '|', 0xDC}, {']', '}', 0xDD}, {'\'', '"', 0xDE},
};

// Indexed by the digit's value, so 0 comes first: Shift with '2' reads index 2, '@'.
constexpr char ShiftedDigits[] = ")!@#$%^&*(";

int KeypadIndex(SDL_Scancode scancode) {
    for (size_t i = 0; i < sizeof KeypadKeys / sizeof KeypadKeys[0]; ++i) {
        if (KeypadKeys[i] == scancode) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool NumLock(const SDL_Keysym& key) { return (key.mod & KMOD_NUM) != 0; }

}  // namespace

uint16_t VirtualKey(const SDL_Keysym& key) {
    SDL_Scancode sc = key.scancode;
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
        return static_cast<uint16_t>(0x70 + (sc - SDL_SCANCODE_F1));
    }
    // SDL's scancodes for F13 to F24 do not follow on from F12, hence a second range, though the
    // Windows codes run on from 0x7B to 0x7C.
    if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F24) {
        return static_cast<uint16_t>(0x7C + (sc - SDL_SCANCODE_F13));
    }
    // Must come before the symbol tests, since Num Lock chooses between two codes for the same
    // key: keypad 7 is 0x67 with it, 0x24 (Home) without.
    int keypad = KeypadIndex(sc);
    if (keypad >= 0) {
        return NumLock(key) ? KeypadNumLockVk[keypad] : KeypadCursorVk[keypad];
    }
    for (const ScancodeKey& fixed : FixedKeys) {
        if (fixed.scancode == sc) {
            return fixed.vk;
        }
    }
    // Letters, digits and punctuation follow the layout's symbols, as on
    // Windows; a layout without Latin letters falls back to the key's place.
    SDL_Keycode sym = key.sym;
    // SDL gives letters in lower case whatever Shift does, while the virtual keys are the
    // capitals: 'q' becomes 'Q'.
    if (sym >= 'a' && sym <= 'z') {
        return static_cast<uint16_t>(sym - 'a' + 'A');
    }
    if (sym >= '0' && sym <= '9') {
        return static_cast<uint16_t>(sym);
    }
    for (const Punctuation& p : PunctuationKeys) {
        if (sym == p.plain) {
            return p.vk;
        }
    }
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        return static_cast<uint16_t>('A' + (sc - SDL_SCANCODE_A));
    }
    // Reached when a top-row key has a symbol found in none of the tests above, such as '&' on the
    // 1 key, which then still gives '1'.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) {
        return static_cast<uint16_t>('1' + (sc - SDL_SCANCODE_1));
    }
    // SDL orders the digit scancodes 1 to 9 and then 0, so the sum above would turn 0 into ':'.
    if (sc == SDL_SCANCODE_0) {
        return '0';
    }
    return 0;
}

char TypedCharacter(const SDL_Keysym& key, uint16_t vk) {
    bool shift = (key.mod & KMOD_SHIFT) != 0;
    bool ctrl = (key.mod & KMOD_CTRL) != 0;
    bool alt = (key.mod & KMOD_ALT) != 0;
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl+C gives 'C' - 'A' + 1 = 3. With Alt held as well, the key types its ordinary
        // letter.
        if (ctrl && !alt) {
            return static_cast<char>(vk - 'A' + 1);
        }
        // Shift and Caps Lock cancel each other: either alone gives a capital, both together a
        // small letter.
        bool upper = shift != ((key.mod & KMOD_CAPS) != 0);
        return static_cast<char>(upper ? vk : vk - 'A' + 'a');
    }
    // Stands before the Ctrl test, so these keys keep their character with Ctrl held. Keypad Enter
    // shares 0x0D and returns '\r' too.
    switch (vk) {
    case 0x0D: return '\r';
    case 0x1B: return 0x1B;
    case 0x08: return '\b';
    case 0x09: return '\t';
    case 0x20: return ' ';
    default: break;
    }
    if (ctrl && !alt) {
        return 0;
    }
    if (vk >= '0' && vk <= '9') {
        return shift ? ShiftedDigits[vk - '0'] : static_cast<char>(vk);
    }
    // Goes by scancode because without Num Lock the keypad's codes are those of the cursor keys.
    // Those type nothing, so 0 is returned.
    int keypad = KeypadIndex(key.scancode);
    if (keypad >= 0) {
        return NumLock(key) ? KeypadChars[keypad] : 0;
    }
    switch (key.scancode) {
    case SDL_SCANCODE_KP_DIVIDE: return '/';
    case SDL_SCANCODE_KP_MULTIPLY: return '*';
    case SDL_SCANCODE_KP_MINUS: return '-';
    case SDL_SCANCODE_KP_PLUS: return '+';
    default: break;
    }
    // The character comes from the US table even if the layout shifts the key differently: 0xBA
    // with Shift is ':'.
    for (const Punctuation& p : PunctuationKeys) {
        if (vk == p.vk) {
            return shift ? p.shifted : p.plain;
        }
    }
    return 0;
}

}  // namespace sdl_host
