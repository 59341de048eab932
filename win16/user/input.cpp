// Input: host events wait in arrival order behind posted messages, as they
// came; each becomes a mouse or key message for the window with the capture,
// under the pointer or with the focus when the program takes it, so that
// input typed ahead follows wherever the earlier input moved the focus.
#include <array>
#include <cstdlib>
#include <deque>

#include "win16/gdi/device.h"
#include "win16/user/windows_internal.h"

namespace user {

namespace {

// Windows' defaults for telling a double click from two clicks.
constexpr uint32_t kDoubleClickMs = 500;
constexpr int kDoubleClickDistance = 4;

using KeyStates = std::array<bool, 256>;

struct Input {
    host::Event event;
    uint32_t time;
    POINT pt;
    WPARAM mouseKeys;  // MK_ bits once the event had happened
    KeyStates keys;    // which keys were down once the event had happened
};

struct InputState {
    std::deque<Input> queue;
    KeyStates keyDown{};   // as the host's events have come in
    KeyStates keyState{};  // as of the input message taken last
    uint8_t buttons = 0;  // MK_ bits of the buttons held
    POINT pointer{0, 0};
    // The last button press taken, for double clicks.
    HWND lastDownWindow;
    UINT lastDownMessage = 0;
    uint32_t lastDownTime = 0;
    int lastDownX = 0, lastDownY = 0;
    // The key message last taken, and the character it types.
    MSG lastKey{};
    char lastKeyChar = 0;
    // The last wait timed out, and nothing has looked at the host since.
    bool hostQuiet = false;
};

InputState& input() {
    static InputState s;
    return s;
}

bool IsMouse(const host::Event& e) {
    return e.type == host::EventType::MouseMove || e.type == host::EventType::ButtonDown ||
           e.type == host::EventType::ButtonUp;
}

// The keys as the program sees them: while input waits, as they were when
// the message in hand was typed, as on Windows; otherwise as they are.
const KeyStates& KeysNow() { return input().queue.empty() ? input().keyDown : input().keyState; }

void NoteModifiers(uint8_t modifiers) {
    auto& k = input().keyDown;
    k[VK_SHIFT] = (modifiers & host::ModShift) != 0;
    k[VK_CONTROL] = (modifiers & host::ModCtrl) != 0;
    k[VK_MENU] = (modifiers & host::ModAlt) != 0;
}

WPARAM MouseKeys() {
    WPARAM keys = input().buttons;
    if (input().keyDown[VK_SHIFT]) keys |= MK_SHIFT;
    if (input().keyDown[VK_CONTROL]) keys |= MK_CONTROL;
    return keys;
}

UINT ButtonBit(uint8_t button) {
    switch (button) {
        case 1: return MK_LBUTTON;
        case 2: return MK_RBUTTON;
        case 3: return MK_MBUTTON;
        default: return 0;
    }
}

UINT ButtonMessage(uint8_t button, bool down) {
    switch (button) {
        case 1: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        case 2: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        case 3: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        default: return 0;
    }
}

void Enqueue(const host::Event& e) {
    InputState& s = input();
    Input in{e, Clock(), s.pointer, MouseKeys(), s.keyDown};
    // Moves of the pointer merge, as on Windows: only the latest position matters.
    if (e.type == host::EventType::MouseMove && !s.queue.empty() &&
        s.queue.back().event.type == host::EventType::MouseMove) {
        s.queue.back() = in;
        return;
    }
    s.queue.push_back(in);
}

void MouseEvent(const host::Event& e) {
    InputState& s = input();
    if (e.type != host::EventType::MouseMove && !ButtonBit(e.button)) return;
    s.pointer = POINT{static_cast<int16_t>(e.x), static_cast<int16_t>(e.y)};
    NoteModifiers(e.modifiers);
    if (e.type == host::EventType::ButtonDown) {
        s.buttons = static_cast<uint8_t>(s.buttons | ButtonBit(e.button));
    } else if (e.type == host::EventType::ButtonUp) {
        s.buttons = static_cast<uint8_t>(s.buttons & ~ButtonBit(e.button));
    }
    Enqueue(e);
}

void KeyEvent(const host::Event& e) {
    InputState& s = input();
    NoteModifiers(e.modifiers);
    if (e.vk < s.keyDown.size()) s.keyDown[e.vk] = e.type == host::EventType::KeyDown;
    Enqueue(e);
}

bool DoubleClick(const Input& in, HWND target, UINT message) {
    const InputState& s = input();
    const Window* w = Find(target);
    return w && (w->windowClass->style & CS_DBLCLKS) && s.lastDownWindow == target &&
           s.lastDownMessage == message && in.time - s.lastDownTime <= kDoubleClickMs &&
           std::abs(in.event.x - s.lastDownX) <= kDoubleClickDistance &&
           std::abs(in.event.y - s.lastDownY) <= kDoubleClickDistance;
}

// The mouse message the event makes now; false when no window takes it.
bool AddressMouse(const Input& in, MSG* msg) {
    const host::Event& e = in.event;
    UINT message = e.type == host::EventType::MouseMove
                       ? WM_MOUSEMOVE
                       : ButtonMessage(e.button, e.type == host::EventType::ButtonDown);
    HWND capture = windows().capture;
    HWND target = capture ? capture : HitTest(e.x, e.y);
    Window* w = Find(target);
    if (!w || InputBlocked(target)) return false;
    gdi::Box client = ClientBox(*w);
    // Without capture only the client area hears the mouse; the frame and
    // caption have nothing to do here.
    if (!capture && !client.Contains(e.x, e.y)) return false;
    // The double-click message follows its button's down message.
    if (e.type == host::EventType::ButtonDown && DoubleClick(in, target, message)) {
        message += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    }
    *msg = MSG{target, message, in.mouseKeys, MAKELPARAM(e.x - client.left, e.y - client.top), in.time, in.pt};
    return true;
}

// The key message the event makes now; false when no window takes it.
bool AddressKey(const Input& in, MSG* msg) {
    const host::Event& e = in.event;
    bool down = e.type == host::EventType::KeyDown;
    bool alt = (e.modifiers & host::ModAlt) != 0;
    bool sys = alt || e.vk == VK_F10 || e.vk == VK_MENU;
    HWND target = windows().focus;
    if (!target && windows().appActive) {
        // With no focus the active window hears keys as system keys.
        target = windows().active;
        sys = true;
    }
    if (!Find(target) || InputBlocked(target)) return false;
    DWORD lParam = 1;
    if (alt) lParam |= 1UL << 29;
    if (!down || e.repeat) lParam |= 1UL << 30;
    if (!down) lParam |= 1UL << 31;
    UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    *msg = MSG{target, message, e.vk, static_cast<LPARAM>(lParam), in.time, in.pt};
    return true;
}

bool Address(const Input& in, MSG* msg) { return IsMouse(in.event) ? AddressMouse(in, msg) : AddressKey(in, msg); }

// What taking a message does besides: the key state, the cursor, a click's
// activation and the double-click record. False when its window went away
// meanwhile.
bool Take(const Input& in, const MSG& msg) {
    InputState& s = input();
    s.keyState = in.keys;
    if (!IsMouse(in.event)) {
        s.lastKey = msg;
        s.lastKeyChar = in.event.type == host::EventType::KeyDown ? in.event.ch : 0;
        return true;
    }
    HWND target = msg.hwnd;
    SendMessage(target, WM_SETCURSOR, target.value, MAKELPARAM(HTCLIENT, msg.message));
    if (!Find(target)) return false;
    if (in.event.type != host::EventType::ButtonDown) return true;
    HWND top = TopLevelOf(target);
    if (top != windows().active || !windows().appActive) ActivateWindow(top, true);
    if (!Find(target)) return false;
    if (msg.message != ButtonMessage(in.event.button, true)) {
        s.lastDownWindow = HWND();  // a double click starts no next one
    } else {
        s.lastDownWindow = target;
        s.lastDownMessage = msg.message;
        s.lastDownTime = in.time;
        s.lastDownX = in.event.x;
        s.lastDownY = in.event.y;
    }
    return true;
}

// The character of a key message nobody recorded one for: a message posted
// by the program itself.
char CharacterOf(WPARAM vk) {
    bool shift = KeysNow()[VK_SHIFT];
    if (vk >= 'A' && vk <= 'Z') return static_cast<char>(shift ? vk : vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9' && !shift) return static_cast<char>(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) return static_cast<char>('0' + vk - VK_NUMPAD0);
    switch (vk) {
        case VK_SPACE: return ' ';
        case VK_RETURN: return '\r';
        case VK_TAB: return '\t';
        case VK_BACK: return '\b';
        case VK_ESCAPE: return 0x1B;
        case VK_ADD: return '+';
        case VK_SUBTRACT: return '-';
        default: return 0;
    }
}

}  // namespace

void TakeHostEvent(const host::Event& e) {
    switch (e.type) {
        case host::EventType::MouseMove:
        case host::EventType::ButtonDown:
        case host::EventType::ButtonUp:
            MouseEvent(e);
            break;
        case host::EventType::KeyDown:
        case host::EventType::KeyUp:
            KeyEvent(e);
            break;
        case host::EventType::FocusGained:
        case host::EventType::FocusLost:
            HostFocusChanged(e.type == host::EventType::FocusGained);
            break;
        case host::EventType::Exposed:
            ExposeEverything();
            break;
        case host::EventType::Quit:
            windows().terminating = true;
            PostQuitMessage(0);
            break;
        case host::EventType::CloseAsked:
            CloseAskedByHost();
            break;
        case host::EventType::Resized:
            SurfaceResized(e.width, e.height);
            break;
    }
}

void HostFoundQuiet() { input().hostQuiet = true; }

void PollHost() {
    // Right after a wait that timed out there is nothing new to ask for; a
    // second look would cost every tick another call into the display.
    if (input().hostQuiet) {
        input().hostQuiet = false;
        return;
    }
    host::Event event;
    // Any moment already past only polls.
    uint32_t deadline = PollDeadline(LookAtClock());
    while (host::Current().WaitEvent(&event, deadline)) {
        ReadClock();
        TakeHostEvent(event);
    }
}

bool InputMessage(HWND filter, UINT first, UINT last, MSG* msg, bool remove) {
    auto& q = input().queue;
    for (auto it = q.begin(); it != q.end();) {
        MSG m;
        if (!Address(*it, &m)) {
            // Nobody could take it now: taking input drops it, as on Windows.
            it = remove ? q.erase(it) : it + 1;
            continue;
        }
        bool rangeMatches = (first == 0 && last == 0) || (m.message >= first && m.message <= last);
        if (!ForWindow(m.hwnd, filter) || !rangeMatches) {
            ++it;
            continue;
        }
        if (!remove) {
            *msg = m;
            return true;
        }
        Input taken = *it;
        q.erase(it);
        if (Take(taken, m)) {
            *msg = m;
            return true;
        }
        // What Take sent may have run loops that took input of their own.
        it = q.begin();
    }
    return false;
}

bool InputWaiting() { return !input().queue.empty(); }

POINT LastPointer() { return input().pointer; }

void ResetInput() { input() = InputState(); }

}  // namespace user

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
    const MSG& last = user::input().lastKey;
    bool recorded = last.hwnd == msg->hwnd && last.message == msg->message && last.wParam == msg->wParam &&
                    last.lParam == msg->lParam && last.time == msg->time;
    char ch = recorded ? user::input().lastKeyChar : user::CharacterOf(msg->wParam);
    if (ch == 0) return FALSE;
    UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    user::PostAtFront(MSG{msg->hwnd, message, static_cast<WPARAM>(static_cast<unsigned char>(ch)), msg->lParam,
                          msg->time, msg->pt});
    return TRUE;
}

int16_t GetKeyState(int16_t virtualKey) {
    if (virtualKey < 0 || virtualKey > 255) return 0;
    return user::KeysNow()[static_cast<size_t>(virtualKey)] ? static_cast<int16_t>(0x8000) : 0;
}

HWND SetCapture(HWND window) {
    HWND previous = user::windows().capture;
    user::windows().capture = user::Find(window) ? window : HWND();
    return previous;
}

void ReleaseCapture() { user::windows().capture = HWND(); }

HWND GetCapture() { return user::windows().capture; }
