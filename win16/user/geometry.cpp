// Where windows are on the screen and what of them shows.
#include "win16/gdi/device.h"
#include "win16/user/modal.h"
#include "win16/user/nonclient.h"
#include "win16/user/windows_internal.h"

namespace user {

namespace {

gdi::Box SurfaceBox() {
    host::Framebuffer* fb = gdi::Screen();
    return fb ? gdi::Box{0, 0, fb->width, fb->height} : gdi::Box{};
}

// The first child in list order that accepts the point wins. Hidden and disabled children are
// passed over, so the point can fall to a sibling or back to the parent.
HWND HitChild(const Window& parent, int x, int y) {
    for (HWND c : parent.children) {
        Window* child = Find(c);
        if (!child || !child->visible || !child->enabled || !WindowBox(*child).Contains(x, y)) continue;
        LRESULT hit = SendMessage(c, WM_NCHITTEST, 0, MAKELPARAM(x, y));
        if (hit == HTTRANSPARENT) continue;
        // The window's procedure has just run and may have destroyed the child, so the pointer is
        // looked up again.
        child = Find(c);
        if (!child) continue;
        if (ClientBox(*child).Contains(x, y)) {
            // Goes down to the innermost child under the point; if none takes it, this child does,
            // frame included.
            HWND deeper = HitChild(*child, x, y);
            if (deeper) return deeper;
        }
        return c;
    }
    return HWND();
}

}  // namespace

// A child's position counts from its parent's client area, so this and ClientBox call each other
// up the parent chain. With a top-level window at 100,50 and insets of 4 left and 24 top, a child
// at 10,10 lands at 114,84.
gdi::Box WindowBox(const Window& w) {
    int x = w.x, y = w.y;
    if (Window* p = IsChildWindow(w) ? Find(w.parent) : nullptr) {
        gdi::Box parentClient = ClientBox(*p);
        x += parentClient.left;
        y += parentClient.top;
    }
    return gdi::Box{x, y, x + w.width, y + w.height};
}

gdi::Box ClientBox(const Window& w) {
    gdi::Box box = WindowBox(w);
    Insets in = NonClientInsets(w);
    gdi::Box client{box.left + in.left, box.top + in.top, box.right - in.right, box.bottom - in.bottom};
    // Insets wider than the window would turn the box inside out: at left 0, width 6 and insets of
    // 4 on both sides, right would be 2 against left 4. It becomes an empty box at 4.
    if (client.right < client.left) client.right = client.left;
    if (client.bottom < client.top) client.bottom = client.top;
    return client;
}

bool IsShown(const Window& w) {
    const Window* at = &w;
    while (at) {
        // One hidden ancestor is enough to hide the window, even if its own flag says visible.
        if (!at->visible) return false;
        at = IsChildWindow(*at) ? Find(at->parent) : nullptr;
    }
    return true;
}

gdi::Region VisibleRegion(const Window& w, bool clientOnly) {
    if (!IsShown(w)) return gdi::Region();
    gdi::Region region(clientOnly ? ClientBox(w) : WindowBox(w));
    region.Intersect(SurfaceBox());
    const Window* top = &w;
    // Clips to the client area of each ancestor. When the loop ends, top is the top-level window,
    // which the next loop relies on.
    while (IsChildWindow(*top)) {
        top = Find(top->parent);
        if (!top) return gdi::Region();
        region.Intersect(ClientBox(*top));
    }
    for (HWND h : windows().topLevels) {
        // The list runs front to back, so stopping here subtracts only the windows in front.
        if (h == top->handle) break;
        Window* above = Find(h);
        if (above && above->visible) region.Subtract(WindowBox(*above));
    }
    for (HWND c : w.children) {
        Window* child = Find(c);
        // Visible children cover their parent, so their boxes are not the parent's to paint.
        if (child && child->visible) region.Subtract(WindowBox(*child));
    }
    return region;
}

HWND HitTest(int x, int y) {
    for (HWND h : windows().topLevels) {
        Window* w = Find(h);
        if (!w || !w->visible || !WindowBox(*w).Contains(x, y)) continue;
        if (ClientBox(*w).Contains(x, y)) {
            HWND child = HitChild(*w, x, y);
            if (child) return child;
        }
        // A disabled top-level window is still returned, so it hides those behind it from the
        // pointer; InputBlocked decides whether it gets the input.
        return h;
    }
    return HWND();
}

bool InputBlocked(HWND window) {
    for (HWND at = window; at;) {
        Window* w = Find(at);
        // A window that no longer exists counts as blocked, and so does one with a disabled
        // ancestor below.
        if (!w) return true;
        if (!w->enabled) return true;
        at = IsChildWindow(*w) ? w->parent : HWND();
    }
    HWND modalWindow = windows().systemModal;
    if (!modalWindow) return false;
    // The system-modal window, its children and the windows it owns.
    for (HWND top = TopLevelOf(window); top;) {
        if (top == modalWindow) return false;
        Window* w = Find(top);
        // Climbs from owner to owner, so a box opened by the system-modal window still gets input.
        top = w ? w->owner : HWND();
    }
    return true;
}

Snapshot TakeSnapshot() {
    Snapshot s;
    for (auto& [handle, w] : windows().windows) {
        if (!IsShown(*w)) continue;
        s.visible[handle] = VisibleRegion(*w, false);
        if (!IsChildWindow(*w)) s.covered.Add(s.visible[handle]);
    }
    return s;
}

// The snapshot must be taken before the windows change and this called afterwards.
void ExposeChanges(const Snapshot& before, const std::vector<HWND>& moved) {
    Snapshot after = TakeSnapshot();
    for (auto& [handle, region] : after.visible) {
        gdi::Region fresh = region;
        bool wasMoved = false;
        for (HWND m : moved) wasMoved = wasMoved || m.value == handle;
        auto old = before.visible.find(handle);
        // A window that stayed put repaints only what was hidden before. A moved one repaints all
        // it shows, since its old pixels belong to the old position; a newly shown one has no old
        // region to subtract.
        if (!wasMoved && old != before.visible.end()) fresh.Subtract(old->second);
        if (!fresh.Empty()) ExposeWindow(HWND(handle), fresh);
    }
    // Where no window is any more, the desktop shows: black.
    gdi::Region bare = before.covered;
    bare.Subtract(after.covered);
    if (!bare.Empty()) {
        HDC dc = gdi::CreateScreenDC(HWND(), 0, 0, bare);
        gdi::FillBox(dc, bare.Bounds(), 0x000000);
        gdi::ReleaseScreenDC(dc);
    }
}

// The frame is painted at once, while the client part is only added to the update region for a
// later paint.
void ExposeWindow(HWND window, const gdi::Region& screenRegion) {
    Window* w = Find(window);
    if (!w) return;
    gdi::Box client = ClientBox(*w);
    gdi::Region frame = screenRegion;
    frame.Subtract(client);
    if (!frame.Empty()) PaintNonClient(window, frame);
    // Looked up again, as the window may not have survived the frame's painting.
    w = Find(window);
    if (!w) return;
    gdi::Region inside = screenRegion;
    inside.Intersect(client);
    if (inside.Empty()) return;
    // The update region is kept in client coordinates: screen column 114 with the client area at
    // 104 becomes 10.
    inside.Offset(-client.left, -client.top);
    w->update.Add(inside);
    w->erase = true;
}

void ExposeEverything() {
    // Handles are collected first and each is looked up again, so that exposing one window may
    // change the table without upsetting the loop.
    std::vector<HWND> all;
    for (auto& [handle, w] : windows().windows) all.push_back(HWND(handle));
    for (HWND h : all) {
        if (Window* w = Find(h)) ExposeWindow(h, VisibleRegion(*w, false));
    }
}

}  // namespace user

void ClientToScreen(HWND window, POINT* point) {
    user::Window* w = user::Find(window);
    if (!w || !point) return;
    // The box is already in screen coordinates for a child as well, so no walk up the parents is
    // needed here.
    gdi::Box c = user::ClientBox(*w);
    point->x = static_cast<int16_t>(point->x + c.left);
    point->y = static_cast<int16_t>(point->y + c.top);
}

void ScreenToClient(HWND window, POINT* point) {
    user::Window* w = user::Find(window);
    if (!w || !point) return;
    gdi::Box c = user::ClientBox(*w);
    point->x = static_cast<int16_t>(point->x - c.left);
    point->y = static_cast<int16_t>(point->y - c.top);
}

HWND WindowFromPoint(POINT point) { return user::HitTest(point.x, point.y); }

// Both pointers must be valid; without a surface the size is 0 by 0.
void modal::SurfaceSize(int16_t* width, int16_t* height) {
    host::Framebuffer* fb = gdi::Screen();
    *width = static_cast<int16_t>(fb ? fb->width : 0);
    *height = static_cast<int16_t>(fb ? fb->height : 0);
}
