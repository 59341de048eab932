// What a window does with the messages its procedure leaves alone.
#include <algorithm>
#include <cstring>

#include "win16/user/nonclient.h"
#include "win16/user/param.h"
#include "win16/user/windows_internal.h"

namespace {

void RepaintCaption(HWND window) {
    user::Window* w = user::Find(window);
    // A window that is gone, or has no frame, is left alone.
    if (w && user::NonClientInsets(*w).frame > 0) {
        user::PaintNonClient(window, gdi::Region(user::WindowBox(*w)));
    }
}

LRESULT HitTestAt(HWND window, LPARAM lParam) {
    user::Window* w = user::Find(window);
    if (!w) return HTNOWHERE;
    // The halves are signed: a low word of 0xFFFF is x = -1, a point left of the origin, not
    // 65535.
    int x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
    if (user::ClientBox(*w).Contains(x, y)) return HTCLIENT;
    gdi::Box box = user::WindowBox(*w);
    // The caption box is measured from the window's own corner, so it is moved to where the window
    // lies before the test. What is left of the window after client and caption counts as border.
    if (user::CaptionBox(*w).Offset(box.left, box.top).Contains(x, y)) return HTCAPTION;
    return box.Contains(x, y) ? HTBORDER : HTNOWHERE;
}

}  // namespace

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    user::Window* w = user::Find(window);
    if (!w) return 0;
    switch (message) {
        case WM_NCCREATE:
            return TRUE;
        case WM_NCHITTEST:
            return HitTestAt(window, lParam);
        case WM_SYSKEYDOWN:
            // Alt+F4 closes the top-level window.
            if (wParam == VK_F4 && (static_cast<DWORD>(lParam) & (1UL << 29))) {
                // Sent to the top-level window because the key may arrive at a child; there it
                // becomes WM_SYSCOMMAND, then WM_CLOSE, and a window procedure can refuse at
                // either step.
                SendMessage(user::TopLevelOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits are masked off since Windows uses them internally: 0xF063 still
            // counts as SC_CLOSE, 0xF060.
            if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(window, WM_CLOSE, 0, 0);
            return 0;
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_SETCURSOR:
            // A child first asks its parent; the client area shows the class cursor.
            if (user::IsChildWindow(*w) && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
            // The parent's procedure ran just above and may have destroyed this window, so the
            // earlier pointer can't be relied on.
            w = user::Find(window);
            if (w && static_cast<int16_t>(LOWORD(lParam)) == HTCLIENT) SetCursor(w->windowClass->cursor);
            return FALSE;
        case WM_NCACTIVATE:
            // The flag is set before the repaint, which looks the window up again by its handle.
            w->captionActive = wParam != 0;
            RepaintCaption(window);
            return TRUE;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE) SetFocus(window);
            return 0;
        case WM_SETTEXT: {
            const char* text = static_cast<const char*>(user::ParamPointer(lParam));
            w->text = text ? text : "";
            RepaintCaption(window);
            return TRUE;
        }
        case WM_GETTEXT: {
            char* buffer = static_cast<char*>(user::ParamPointer(lParam));
            if (!buffer || wParam == 0) return 0;
            // wParam counts the terminating zero: with 4, a text of 5 characters is cut to 3. Zero
            // was turned away above, so the subtraction can't wrap.
            size_t n = std::min<size_t>(w->text.size(), static_cast<size_t>(wParam) - 1);
            std::memcpy(buffer, w->text.data(), n);
            buffer[n] = '\0';
            return static_cast<LRESULT>(n);
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // Nothing is drawn, but the pair marks the update region as painted; without it
            // WM_PAINT would keep coming back.
            BeginPaint(window, &ps);
            EndPaint(window, &ps);
            return 0;
        }
        default:
            return 0;
    }
}
