#include <windowsx.h>

#include <algorithm>

#include "win16/host/win32/win32_host_class.h"

namespace win32_host {

namespace {

// A deadline this far ahead means no deadline at all.
constexpr uint32_t Forever = UINT32_MAX;

// Milliseconds from now to the deadline, 0 once it has come; the clock
// wraps, so a deadline is compared by its distance.
DWORD TimeLeft(uint32_t deadlineMs, uint32_t now) {
    int32_t left = static_cast<int32_t>(deadlineMs - now);
    return left > 0 ? static_cast<DWORD>(left) : 0;
}

host::Event Plain(host::EventType type) {
    host::Event event{};
    event.type = type;
    return event;
}

}  // namespace

void Win32HostObject::MessagePoint(HWND window, LPARAM lParam, int* x, int* y) {
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const bool blank = window != window_;
    if (blank) {
        MapWindowPoints(window, window_, &p, 1);
    }
    *x = p.x;
    *y = p.y;
    FromDisplay(x, y);
    // The black monitors belong to the saver's screen: what happens there
    // reaches it at the nearest point of its own window.
    if (blank && framebuffer_.width > 0 && framebuffer_.height > 0) {
        *x = std::clamp(*x, 0, framebuffer_.width - 1);
        *y = std::clamp(*y, 0, framebuffer_.height - 1);
    }
}

LRESULT Win32HostObject::Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A preview reads no input and takes no focus; its parent's dialog owns
    // both.
    const bool input = !parent_;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (window == window_ && !pixels_.empty()) {
            // What the framebuffer holds is what the window shows: put it
            // back at once, whatever the program repaints; what it leaves
            // uncovered is black.
            const int up = Up();
            const int shownWidth = Reducing() ? displayWidth_ : framebuffer_.width * up;
            const int shownHeight = Reducing() ? displayHeight_ : framebuffer_.height * up;
            const int saved = SaveDC(dc);
            ExcludeClipRect(dc, 0, 0, shownWidth, shownHeight);
            FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
            RestoreDC(dc, saved);
            host::Rect all{0, 0, framebuffer_.width, framebuffer_.height};
            ShowRect(dc, all);
        } else {
            FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && !pointerShown_) {
            SetCursor(nullptr);
            return TRUE;
        }
        break;
    case WM_MOUSEMOVE:
        if (input) {
            host::Event move = Plain(host::EventType::MouseMove);
            MessagePoint(window, lParam, &move.x, &move.y);
            move.modifiers = HeldModifiers();
            // Windows sends moves that moved nothing (a window shown or
            // gone under the pointer); only real motion is news.
            if (!lastMoveKnown_ || move.x != lastMoveX_ || move.y != lastMoveY_) {
                lastMoveKnown_ = true;
                lastMoveX_ = move.x;
                lastMoveY_ = move.y;
                Queue(move);
            }
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        if (!input) {
            return 0;
        }
        const bool up = message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
        host::Event button = Plain(up ? host::EventType::ButtonUp : host::EventType::ButtonDown);
        switch (message) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_LBUTTONUP: button.button = 1; break;
        case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: case WM_RBUTTONUP: button.button = 2; break;
        default: button.button = 3; break;
        }
        MessagePoint(window, lParam, &button.x, &button.y);
        button.modifiers = HeldModifiers();
        if (up) {
            ReleaseCapture();
        } else {
            SetCapture(window);
        }
        Queue(button);
        return 0;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (input) {
            host::Event key = KeyEvent(message, wParam, lParam);
            if (key.vk != 0) {
                PointerPosition(&key.x, &key.y);
                Queue(key);
            }
        }
        // Alt and F10 open no system menu: every key is the program's.
        return 0;
    case WM_SYSCHAR:
    case WM_CHAR:
        return 0;
    case WM_ACTIVATEAPP:
        if (input && window == window_) {
            Queue(Plain(wParam ? host::EventType::FocusGained : host::EventType::FocusLost));
        }
        return 0;
    case WM_MOUSEACTIVATE:
        return window == window_ && input ? MA_ACTIVATE : MA_NOACTIVATE;
    case WM_SYSCOMMAND:
        // Another start of a saver while this one runs.
        if ((wParam & 0xFFF0) == SC_SCREENSAVE) {
            return 0;
        }
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            Queue(Plain(host::EventType::CloseAsked));
            return 0;
        }
        break;
    case WM_CLOSE:
        Queue(Plain(host::EventType::CloseAsked));
        return 0;
    case WM_DISPLAYCHANGE:
        if (window == window_) {
            FollowDisplayChange();
        }
        return 0;
    case WM_SIZE:
        // A window that covers the screen is resized with it (by Wine, by a
        // window manager), sometimes before the system tells of the new
        // screen, sometimes without: its size is the screen's.
        if (window == window_ && fullScreen_ && !parent_ && !following_ &&
            (LOWORD(lParam) != displayWidth_ || HIWORD(lParam) != displayHeight_)) {
            SurfaceResized(LOWORD(lParam), HIWORD(lParam));
        }
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wParam) {
            Queue(Plain(host::EventType::Quit));
        }
        return 0;
    case WM_DESTROY:
        // A preview's window goes with its parent: the run ends.
        if (window == window_ && !closing_) {
            window_ = nullptr;
            Queue(Plain(host::EventType::Quit));
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool Win32HostObject::WaitEvent(host::Event* event, uint32_t deadlineMs) {
    for (;;) {
        MSG msg;
        while (events_.empty() && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                Queue(Plain(host::EventType::Quit));
                break;
            }
            DispatchMessageW(&msg);
        }
        // A preview whose parent went without taking our window along.
        if (events_.empty() && parent_ && !IsWindow(parent_)) {
            parent_ = nullptr;
            Queue(Plain(host::EventType::Quit));
        }
        if (events_.empty() && parent_) {
            FollowParentSize();
        }
        if (!events_.empty()) {
            *event = events_.front();
            events_.pop_front();
            return true;
        }
        const DWORD wait = deadlineMs == Forever ? INFINITE : TimeLeft(deadlineMs, Now());
        if (wait == 0) {
            return false;
        }
        // A preview looks at its parent at least every tenth of a second.
        const DWORD step = parent_ ? std::min<DWORD>(wait, 100) : wait;
        MsgWaitForMultipleObjectsEx(0, nullptr, step, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

}  // namespace win32_host
