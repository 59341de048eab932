// Showing, hiding, moving and stacking windows.
#include <algorithm>

#include "win16/gdi/device.h"
#include "win16/kernel/code_page.h"
#include "win16/user/nonclient.h"
#include "win16/user/windows_internal.h"

namespace user {

namespace {

// WM_MOVE carries the client area's position in the parent's client area
// (the screen for top-level windows).
void SendMove(HWND window) {
    Window* w = Find(window);
    if (!w) return;
    gdi::Box client = ClientBox(*w);
    int x = client.left, y = client.top;
    if (Window* p = IsChildWindow(*w) ? Find(w->parent) : nullptr) {
        gdi::Box parentClient = ClientBox(*p);
        x -= parentClient.left;
        y -= parentClient.top;
    }
    SendMessage(window, WM_MOVE, 0, MAKELPARAM(x, y));
}

void SendSizeAndMove(Window& w) {
    HWND h = w.handle;
    w.sizeSent = true;
    gdi::Box client = ClientBox(w);
    SendMessage(h, WM_SIZE, 0, MAKELPARAM(client.Width(), client.Height()));
    SendMove(h);
}

// Marks the window shown (opening the surface for the first top-level
// window) and exposes what it covers now.
void Reveal(HWND window) {
    Window* w = Find(window);
    if (!w || w->visible) return;
    if (!IsChildWindow(*w)) OpenSurfaceFor(window);
    w = Find(window);
    if (!w) return;
    Snapshot before = TakeSnapshot();
    w->visible = true;
    w->style |= WS_VISIBLE;
    ExposeChanges(before, {});
}

// A window that appears under the pointer sets its cursor at once, not only
// when the pointer next moves.
void SetCursorUnderPointer() {
    POINT p;
    GetCursorPos(&p);
    HWND under = HitTest(p.x, p.y);
    if (under && !InputBlocked(under)) SendMessage(under, WM_SETCURSOR, under.value, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

void Conceal(HWND window) {
    Window* w = Find(window);
    if (!w || !w->visible) return;
    Snapshot before = TakeSnapshot();
    w->visible = false;
    w->style &= ~static_cast<DWORD>(WS_VISIBLE);
    ExposeChanges(before, {});
    SetCursorUnderPointer();
    DropFocusWithin(window);
    if (windows().active == window) ActivateNextAfter(window);
    gdi::FlushScreen();
}

// Under a window manager its title bar and frame are the window's own: a
// second caption drawn inside would only repeat it. The window shrinks to
// its client area, which keeps its size.
void LeaveFrameToHost(Window& w) {
    if (!host::Current().WindowManagerFrames()) return;
    const Insets in = NonClientInsets(w);
    w.framedByHost = true;
    w.width -= in.left + in.right;
    w.height -= in.top + in.bottom;
}

}  // namespace

void PlaceTopLevel(HWND window, HWND insertAfter) {
    Window* w = Find(window);
    if (!w || IsChildWindow(*w)) return;
    auto& order = windows().topLevels;
    order.erase(std::remove(order.begin(), order.end(), window), order.end());
    if (insertAfter == HWND_TOPMOST) w->topmost = true;
    if (insertAfter == HWND_NOTOPMOST) w->topmost = false;
    // Top-most windows stay above all others.
    auto bandStart = order.begin();
    if (!w->topmost) {
        bandStart = std::find_if(order.begin(), order.end(), [](HWND h) {
            Window* o = Find(h);
            return !o || !o->topmost;
        });
    }
    auto bandEnd = w->topmost ? std::find_if(order.begin(), order.end(), [](HWND h) {
        Window* o = Find(h);
        return !o || !o->topmost;
    }) : order.end();
    auto place = bandStart;
    if (insertAfter == HWND_BOTTOM) {
        place = bandEnd;
    } else if (insertAfter != HWND_TOP && insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) {
        auto after = std::find(order.begin(), order.end(), insertAfter);
        if (after != order.end()) place = std::clamp(after + 1, bandStart, bandEnd);
    }
    order.insert(place, window);
}

void OpenSurfaceFor(HWND window) {
    WindowSystem& s = windows();
    Window* w = Find(window);
    if (s.surfaceTried || !w) return;
    s.surfaceTried = true;
    if (!gdi::ConnectHost()) return;
    int screenWidth = 0, screenHeight = 0;
    host::Current().ScreenSize(&screenWidth, &screenHeight);
    gdi::Box box = WindowBox(*w);
    bool fullScreen = (w->style & WS_POPUP) && box.left <= 0 && box.top <= 0 && box.right >= screenWidth &&
                      box.bottom >= screenHeight;
    if (!fullScreen) LeaveFrameToHost(*w);
    const std::string title = kernel::AnsiToUtf8(w->text);
    host::Framebuffer* fb =
        fullScreen ? host::Current().OpenSurface(host::SurfaceKind::FullScreen, screenWidth, screenHeight, title.c_str())
                   : host::Current().OpenSurface(host::SurfaceKind::Desktop, w->width, w->height, title.c_str());
    gdi::AttachScreen(fb);
    // With nothing on the display to show it, the program could never be
    // seen nor ended by its user: it ends as if the display had gone.
    if (!fb) {
        s.terminating = true;
        PostQuitMessage(0);
    }
    w = Find(window);
    if (fb && w) {
        s.surfaceWindow = window;
        s.surfaceFullScreen = fullScreen;
        GiveSurfaceIcon(*w);
    }
    if (fb && w && !fullScreen) {
        // The desktop window is this window: it sits at the surface's origin,
        // and the windows it opens later appear inside it.
        w->x = 0;
        w->y = 0;
        if (w->sizeSent) SendMove(window);
    }
    UpdatePointer();
}

void SurfaceResized(int width, int height) {
    WindowSystem& s = windows();
    Window* w = Find(s.surfaceWindow);
    if (s.surfaceFullScreen && w && width > 0 && height > 0) {
        if (w->width == width && w->height == height) {
            // The screen changed under the window all the same.
            SendSizeAndMove(*w);
        } else {
            SetWindowPos(s.surfaceWindow, HWND(), 0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height),
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    // The host's framebuffer came back black: nothing of what it showed is left.
    ExposeEverything();
}

}  // namespace user

BOOL ShowWindow(HWND window, int16_t command) {
    using namespace user;
    Window* w = Find(window);
    if (!w) return FALSE;
    BOOL wasVisible = w->visible ? TRUE : FALSE;
    if (command == SW_HIDE) {
        if (!wasVisible) return FALSE;
        SendMessage(window, WM_SHOWWINDOW, FALSE, 0);
        Conceal(window);
        return TRUE;
    }
    if (!wasVisible) {
        SendMessage(window, WM_SHOWWINDOW, TRUE, 0);
        Reveal(window);
    }
    w = Find(window);
    if (w && !w->sizeSent) SendSizeAndMove(*w);
    if (!wasVisible) SetCursorUnderPointer();
    w = Find(window);
    bool activate = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE;
    if (w && !IsChildWindow(*w) && activate && w->visible &&
        (windows().active != window || !windows().appActive)) {
        ActivateWindow(window, false);
    }
    gdi::FlushScreen();
    return wasVisible;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int16_t x, int16_t y, int16_t cx, int16_t cy, UINT flags) {
    using namespace user;
    Window* w = Find(window);
    if (!w) return FALSE;
    if (flags & SWP_HIDEWINDOW) {
        ShowWindow(window, SW_HIDE);
        w = Find(window);
        if (!w) return TRUE;
    }
    bool show = (flags & SWP_SHOWWINDOW) && !w->visible;
    if (show) {
        SendMessage(window, WM_SHOWWINDOW, TRUE, 0);
        w = Find(window);
        if (!w) return FALSE;
        if (!IsChildWindow(*w)) OpenSurfaceFor(window);
        w = Find(window);
        if (!w) return FALSE;
    }
    Snapshot before = TakeSnapshot();
    bool moved = !(flags & SWP_NOMOVE) && (w->x != x || w->y != y);
    bool sized = !(flags & SWP_NOSIZE) && (w->width != cx || w->height != cy);
    if (moved) {
        w->x = x;
        w->y = y;
    }
    if (sized) {
        w->width = std::max<int>(cx, 0);
        w->height = std::max<int>(cy, 0);
    }
    if (!(flags & SWP_NOZORDER)) {
        if (IsChildWindow(*w)) {
            if (Window* p = Find(w->parent)) {
                auto& c = p->children;
                c.erase(std::remove(c.begin(), c.end(), window), c.end());
                if (insertAfter == HWND_BOTTOM) {
                    c.push_back(window);
                } else {
                    auto after = std::find(c.begin(), c.end(), insertAfter);
                    c.insert(after == c.end() ? c.begin() : after + 1, window);
                }
            }
        } else {
            PlaceTopLevel(window, insertAfter);
        }
    }
    if (show) {
        w->visible = true;
        w->style |= WS_VISIBLE;
    }
    std::vector<HWND> changed;
    if (moved || sized) changed = Subtree(window);
    ExposeChanges(before, changed);
    if (show || moved || sized) SetCursorUnderPointer();

    w = Find(window);
    if (w && (sized || moved || (w->visible && !w->sizeSent))) {
        if (sized || !w->sizeSent) {
            SendSizeAndMove(*w);
        } else {
            SendMove(window);
        }
    }
    w = Find(window);
    if (w && w->visible && !IsChildWindow(*w) && !(flags & SWP_NOACTIVATE) &&
        (windows().active != window || !windows().appActive)) {
        ActivateWindow(window, false);
    }
    gdi::FlushScreen();
    return TRUE;
}

BOOL MoveWindow(HWND window, int16_t x, int16_t y, int16_t width, int16_t height, BOOL) {
    return SetWindowPos(window, HWND(), x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}
