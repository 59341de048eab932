// Making and destroying windows.
#include <algorithm>

#include "win16/gdi/device.h"
#include "win16/user/param.h"
#include "win16/user/windows_internal.h"

namespace user {

namespace {

// The search for a free value ends because CreateWindow refuses new windows at 0xF000 of them,
// while the range 0x10 to 0xFFEF holds 0xFFE0 values.
HWND NewHandle() {
    WindowSystem& s = windows();
    // Handles count up and skip those in use and the special values of
    // SetWindowPos, so a stale handle rarely names a new window.
    do {
        ++s.nextHandle;
        if (s.nextHandle >= 0xFFF0) s.nextHandle = 0x10;
    } while (s.windows.count(s.nextHandle));
    return HWND(s.nextHandle);
}

// Needs the window's entry to be still in the map, since it reads the style and parent through the
// reference. A parent that is already gone is skipped.
void Unlink(Window& w) {
    WindowSystem& s = windows();
    if (IsChildWindow(w)) {
        if (Window* p = Find(w.parent)) {
            auto& c = p->children;
            c.erase(std::remove(c.begin(), c.end(), w.handle), c.end());
        }
    } else {
        auto& t = s.topLevels;
        t.erase(std::remove(t.begin(), t.end(), w.handle), t.end());
    }
}

}  // namespace

// The pointer lasts until the window's entry is erased. A message handler may destroy the window,
// so look it up again after sending a message.
Window* Find(HWND window) {
    auto& map = windows().windows;
    auto it = map.find(window.value);
    return it == map.end() ? nullptr : it->second.get();
}

bool IsChildWindow(const Window& w) { return (w.style & WS_CHILD) != 0; }

// Walks breadth first by appending children to the list it is reading, so a parent precedes its
// descendants. If A holds B and C, and B holds D, the result is A, B, C, D.
std::vector<HWND> Subtree(HWND window) {
    std::vector<HWND> out;
    if (!Find(window)) return out;
    out.push_back(window);
    for (size_t i = 0; i < out.size(); ++i) {
        if (Window* w = Find(out[i])) out.insert(out.end(), w->children.begin(), w->children.end());
    }
    return out;
}

HWND TopLevelOf(HWND window) {
    Window* w = Find(window);
    while (w && IsChildWindow(*w)) w = Find(w->parent);
    return w ? w->handle : HWND();
}

}  // namespace user

HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int16_t x, int16_t y, int16_t width, int16_t height,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    using namespace user;
    const WindowClass* c = FindClass(className);
    Window* parentWindow = Find(parent);
    // The window count is capped here so that NewHandle can still find a free handle.
    if (!c || ((style & WS_CHILD) && !parentWindow) || windows().windows.size() >= 0xF000) return HWND();

    HWND handle = NewHandle();
    auto w = std::make_unique<Window>();
    w->handle = handle;
    w->windowClass = c;
    w->proc = c->proc;
    w->style = style & ~static_cast<DWORD>(WS_VISIBLE);
    w->instance = instance;
    w->x = x;
    w->y = y;
    w->width = std::max<int>(width, 0);
    w->height = std::max<int>(height, 0);
    w->enabled = (style & WS_DISABLED) == 0;
    w->extra.assign(static_cast<size_t>(c->windowExtra), 0);
    if (title && !IS_INTRESOURCE(title)) w->text = title;
    if (style & WS_CHILD) {
        w->parent = parent;
        w->id = static_cast<int16_t>(menu.value);
        // Children are stacked in the order they are made: the first on top.
        parentWindow->children.push_back(handle);
    } else {
        // An owner is a top-level window, so a child passed as parent is replaced by the top-level
        // window it sits in.
        w->owner = parentWindow ? TopLevelOf(parent) : HWND();
        Window* owner = Find(w->owner);
        w->topmost = owner && owner->topmost;
    }
    // Must come before PlaceTopLevel and the first message, which find the window by handle. The
    // local pointer is empty from here on.
    windows().windows[handle.value] = std::move(w);
    if (!(style & WS_CHILD)) PlaceTopLevel(handle, HWND_TOP);

    CREATESTRUCT cs{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style), title, className, 0};
    if (!SendMessage(handle, WM_NCCREATE, 0, PointerParam(&cs)) ||
        SendMessage(handle, WM_CREATE, 0, PointerParam(&cs)) == -1) {
        DestroyWindow(handle);
        return HWND();
    }
    // The creation handlers may have destroyed the window without refusing it, hence the lookups
    // here and in the return.
    if ((style & WS_VISIBLE) && Find(handle)) ShowWindow(handle, SW_SHOW);
    return Find(handle) ? handle : HWND();
}

BOOL DestroyWindow(HWND window) {
    using namespace user;
    Window* w = Find(window);
    if (!w) return FALSE;
    // A handler may call DestroyWindow again on the same window; the flag stops that call from
    // repeating the teardown.
    if (w->destroying) return TRUE;
    w->destroying = true;

    // Owned windows go first, as their owner's end is theirs.
    std::vector<HWND> owned;
    // Handles are collected first because destroying an owned window removes it from the list
    // being walked.
    for (HWND h : windows().topLevels) {
        Window* o = Find(h);
        if (o && o->owner == window) owned.push_back(h);
    }
    for (HWND h : owned) DestroyWindow(h);

    w = Find(window);
    if (!w) return TRUE;
    // Hiding comes before the messages, so the area it covered is exposed while the window still
    // exists.
    if (w->visible) {
        Snapshot before = TakeSnapshot();
        w->visible = false;
        ExposeChanges(before, {});
    }
    std::vector<HWND> tree = Subtree(window);
    WindowSystem& s = windows();
    for (HWND h : tree) {
        if (s.capture == h) s.capture = HWND();
        if (s.systemModal == h) s.systemModal = HWND();
    }
    // Focus is dropped before another window is activated, so it no longer points into the dying
    // tree.
    if (std::find(tree.begin(), tree.end(), s.focus) != tree.end()) s.focus = HWND();
    if (s.active == window) ActivateNextAfter(window);

    for (HWND h : tree) {
        if (Find(h)) SendMessage(h, WM_DESTROY, 0, 0);
    }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        if (Find(*it)) SendMessage(*it, WM_NCDESTROY, 0, 0);
    }
    // Children are erased before their parents, so Unlink can still find the parent's list.
    // Windows that a handler already destroyed are skipped.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        Window* gone = Find(*it);
        if (!gone) continue;
        KillTimersOf(*it);
        RemoveMessagesFor(*it);
        Unlink(*gone);
        // Again: WM_DESTROY and WM_NCDESTROY may have set them anew.
        if (s.focus == *it) s.focus = HWND();
        if (s.active == *it) s.active = HWND();
        if (s.capture == *it) s.capture = HWND();
        if (s.systemModal == *it) s.systemModal = HWND();
        s.windows.erase(it->value);
    }
    gdi::FlushScreen();
    return TRUE;
}
