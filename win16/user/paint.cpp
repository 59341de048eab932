// Device contexts on windows, update regions and WM_PAINT.
#include "win16/gdi/device.h"
#include "win16/user/windows_internal.h"

namespace user {

namespace {

// GetDC and BeginPaint both call this before they make a DC. Calling it again only sets the same
// two handlers.
void InstallPaletteHandler() {
    gdi::SetPaletteChangedHandler([](HWND changer) { SendToTopLevels(WM_PALETTECHANGED, changer.value, 0); });
    // The active window of the active application, or one of its children.
    gdi::SetPaletteForegroundTest([](HWND window) {
        HWND top = TopLevelOf(window);
        return top && GetActiveWindow() == top;
    });
}

// Searches depth first. A hidden window rules out its whole subtree, while a window that fails the
// filter does not, since the filter window may be further down. On false, out is left untouched.
bool PendingIn(HWND window, HWND filter, HWND* out) {
    Window* w = Find(window);
    if (!w || !w->visible) return false;
    if (!w->update.Empty() && (!filter || window == filter || IsChild(filter, window))) {
        *out = window;
        return true;
    }
    for (HWND c : w->children) {
        if (PendingIn(c, filter, out)) return true;
    }
    return false;
}

// Update regions are kept in client coordinates, so the area to crop them to starts at 0, 0.
gdi::Box ClientArea(const Window& w) {
    gdi::Box c = ClientBox(w);
    return gdi::Box{0, 0, c.Width(), c.Height()};
}

}  // namespace

// Parents before their children, top windows first.
bool PaintPending(HWND filter, HWND* window) {
    for (HWND h : windows().topLevels) {
        if (PendingIn(h, filter, window)) return true;
    }
    return false;
}

}  // namespace user

HDC GetDC(HWND window) {
    using namespace user;
    InstallPaletteHandler();
    if (!window) {
        gdi::ConnectHost();
        host::Framebuffer* fb = gdi::Screen();
        // Without a framebuffer the region is empty, and the DC has nothing to draw on.
        gdi::Region all(fb ? gdi::Box{0, 0, fb->width, fb->height} : gdi::Box{});
        return gdi::CreateScreenDC(HWND(), 0, 0, all);
    }
    Window* w = Find(window);
    if (!w) return HDC();
    gdi::Box client = ClientBox(*w);
    return gdi::CreateScreenDC(window, client.left, client.top, VisibleRegion(*w, true));
}

int16_t ReleaseDC(HWND, HDC dc) {
    gdi::DeviceContext* d = gdi::FindDC(dc);
    // Memory DCs end with DeleteDC, not here.
    if (!d || d->memory) return 0;
    gdi::ReleaseScreenDC(dc);
    gdi::FlushScreen();
    return 1;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    using namespace user;
    Window* w = Find(window);
    if (!w || !paint) return HDC();
    InstallPaletteHandler();
    // The update region and erase flag are copied and cleared before WM_ERASEBKGND is sent, so
    // anything the handler invalidates stays pending for the next paint.
    gdi::Region update = w->update;
    update.Intersect(ClientArea(*w));
    bool erase = w->erase;
    w->update.Clear();
    w->erase = false;
    gdi::Box client = ClientBox(*w);
    gdi::Region clip = update;
    // Moves the region from client to screen coordinates, which the visible region uses. With the
    // client area at 100, 50, a box 0, 0, 20, 10 becomes 100, 50, 120, 60.
    clip.Offset(client.left, client.top);
    clip.Intersect(VisibleRegion(*w, true));
    HDC dc = gdi::CreateScreenDC(window, client.left, client.top, clip);
    gdi::Box bounds = update.Bounds();
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    paint->rcPaint = RECT{static_cast<int16_t>(bounds.left), static_cast<int16_t>(bounds.top),
                          static_cast<int16_t>(bounds.right), static_cast<int16_t>(bounds.bottom)};
    paint->fErase = TRUE;
    if (erase && !update.Empty()) paint->fErase = SendMessage(window, WM_ERASEBKGND, dc.value, 0) ? FALSE : TRUE;
    return dc;
}

// There is nothing to validate here, because BeginPaint has already cleared the update region.
void EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (!paint) return;
    gdi::ReleaseScreenDC(paint->hdc);
    gdi::FlushScreen();
}

void InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    using namespace user;
    if (!window) {
        // No window: everything on the screen.
        std::vector<HWND> all;
        // The handles are collected first and looked up again one by one, so the loop does not
        // depend on the window table staying unchanged.
        for (auto& [handle, w] : windows().windows) all.push_back(HWND(handle));
        for (HWND h : all) {
            if (Window* w = Find(h)) ExposeWindow(h, VisibleRegion(*w, false));
        }
        return;
    }
    Window* w = Find(window);
    if (!w) return;
    gdi::Box area = ClientArea(*w);
    if (rect) area = gdi::Intersect(area, gdi::Box{rect->left, rect->top, rect->right, rect->bottom});
    if (area.Empty()) return;
    w->update.Add(area);
    // An erase request sticks: a later call without erase does not withdraw it.
    if (erase) w->erase = true;
}

void ValidateRect(HWND window, const RECT* rect) {
    user::Window* w = user::Find(window);
    if (!w) return;
    if (rect) {
        w->update.Subtract(gdi::Box{rect->left, rect->top, rect->right, rect->bottom});
    } else {
        w->update.Clear();
    }
}

// Sends WM_PAINT directly, past the queue, to the window and then its descendants. A parent with
// nothing to paint is skipped, but its children are still visited.
void UpdateWindow(HWND window) {
    using namespace user;
    Window* w = Find(window);
    if (!w || !IsShown(*w)) return;
    if (!w->update.Empty()) SendMessage(window, WM_PAINT, 0, 0);
    // The paint handler may have destroyed the window or changed its children, so the window is
    // looked up again and the list is copied before the loop.
    w = Find(window);
    if (!w) return;
    std::vector<HWND> children = w->children;
    for (HWND c : children) UpdateWindow(c);
}
