// Reading and changing what a window is: its relations, rectangles, text
// and extra bytes.
#include <algorithm>
#include <cstring>

#include "win16/gdi/device.h"
#include "win16/user/nonclient.h"
#include "win16/user/param.h"
#include "win16/user/windows_internal.h"

namespace {

RECT ToRect(const gdi::Box& b) {
    return RECT{static_cast<int16_t>(b.left), static_cast<int16_t>(b.top), static_cast<int16_t>(b.right),
                static_cast<int16_t>(b.bottom)};
}

// Gives the list the window is stacked in, topmost first, or null when a child's parent no longer
// exists.
const std::vector<HWND>* SiblingsOf(const user::Window& w) {
    if (!user::IsChildWindow(w)) return &user::windows().topLevels;
    user::Window* p = user::Find(w.parent);
    return p ? &p->children : nullptr;
}

}  // namespace

BOOL IsWindow(HWND window) { return user::Find(window) ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND window) {
    user::Window* w = user::Find(window);
    return w && user::IsShown(*w) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
    user::Window* w = user::Find(window);
    return w && w->enabled ? TRUE : FALSE;
}

// For a top-level window this is the owner, which may be null, so a non-null result does not prove
// that the window is a child.
HWND GetParent(HWND window) {
    user::Window* w = user::Find(window);
    if (!w) return HWND();
    return user::IsChildWindow(*w) ? w->parent : w->owner;
}

// Climbs from the window through its parents. A window is not its own child, and the climb stops
// at a top-level window, so ownership does not count.
BOOL IsChild(HWND parent, HWND window) {
    user::Window* w = user::Find(window);
    while (w && user::IsChildWindow(*w)) {
        if (w->parent == parent) return TRUE;
        w = user::Find(w->parent);
    }
    return FALSE;
}

HWND GetWindow(HWND window, UINT relation) {
    user::Window* w = user::Find(window);
    if (!w) return HWND();
    if (relation == GW_CHILD) return w->children.empty() ? HWND() : w->children.front();
    if (relation == GW_OWNER) return w->owner;
    const std::vector<HWND>* siblings = SiblingsOf(*w);
    if (!siblings || siblings->empty()) return HWND();
    // The lookup can fail if the window is not in the list, so the two relative cases check for
    // the end before stepping.
    auto at = std::find(siblings->begin(), siblings->end(), window);
    switch (relation) {
        case GW_HWNDFIRST: return siblings->front();
        case GW_HWNDLAST: return siblings->back();
        case GW_HWNDNEXT: return at != siblings->end() && at + 1 != siblings->end() ? *(at + 1) : HWND();
        case GW_HWNDPREV: return at != siblings->begin() && at != siblings->end() ? *(at - 1) : HWND();
        default: return HWND();
    }
}

int16_t GetDlgCtrlID(HWND window) {
    user::Window* w = user::Find(window);
    return w ? w->id : 0;
}

LONG GetWindowLong(HWND window, int16_t index) {
    user::Window* w = user::Find(window);
    if (!w) return 0;
    if (index == GWL_STYLE) return static_cast<LONG>(w->style);
    if (index == GWL_ID) return w->id;
    // A value takes 4 bytes and must fit entirely: with 8 extra bytes, offset 4 passes (4 + 4 = 8)
    // and offset 5 fails. The negative test comes first because the cast would turn such an index
    // into a huge number.
    if (index < 0 || static_cast<size_t>(index) + 4 > w->extra.size()) return 0;
    LONG value;
    // Copied bytewise because the offset need not be aligned for a LONG.
    std::memcpy(&value, w->extra.data() + index, 4);
    return value;
}

LONG SetWindowLong(HWND window, int16_t index, LONG value) {
    user::Window* w = user::Find(window);
    if (!w) return 0;
    // Read before the write, as the old value is the result. A result of 0 may mean failure or a
    // previous value of 0.
    LONG previous = GetWindowLong(window, index);
    if (index == GWL_STYLE) {
        // Visibility changes go through ShowWindow; the bit follows it.
        DWORD visible = w->style & WS_VISIBLE;
        w->style = (static_cast<DWORD>(value) & ~static_cast<DWORD>(WS_VISIBLE)) | visible;
    } else if (index == GWL_ID) {
        w->id = static_cast<int16_t>(value);
    } else if (index >= 0 && static_cast<size_t>(index) + 4 <= w->extra.size()) {
        std::memcpy(w->extra.data() + index, &value, 4);
    } else {
        return 0;
    }
    return previous;
}

void GetClientRect(HWND window, RECT* rect) {
    if (!rect) return;
    user::Window* w = user::Find(window);
    // An unknown window yields an empty box and so a rectangle of zeros. For a known one the
    // origin is still 0, 0, and right and bottom are the client width and height.
    gdi::Box c = w ? user::ClientBox(*w) : gdi::Box{};
    *rect = RECT{0, 0, static_cast<int16_t>(c.Width()), static_cast<int16_t>(c.Height())};
}

void GetWindowRect(HWND window, RECT* rect) {
    if (!rect) return;
    user::Window* w = user::Find(window);
    *rect = w ? ToRect(user::WindowBox(*w)) : RECT{0, 0, 0, 0};
}

void SetWindowText(HWND window, LPCSTR text) {
    // Goes through the window procedure, so a control can react to its new text. A null text is
    // sent as an empty string.
    SendMessage(window, WM_SETTEXT, 0, user::PointerParam(text ? text : ""));
}

int16_t GetWindowText(HWND window, LPSTR buffer, int16_t size) {
    if (!buffer || size <= 0) return 0;
    // Ends the string up front, so the caller gets an empty text even if the window is gone or its
    // procedure writes nothing.
    buffer[0] = '\0';
    return static_cast<int16_t>(SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(size), user::PointerParam(buffer)));
}

int16_t GetSystemMetrics(int16_t index) {
    switch (index) {
        // The screen size is asked of the display on a null device context, while the frame sizes
        // below are the constants used for drawing and layout here.
        case SM_CXSCREEN: return GetDeviceCaps(HDC(), HORZRES);
        case SM_CYSCREEN: return GetDeviceCaps(HDC(), VERTRES);
        case SM_CYCAPTION: return user::kCaptionHeight;
        case SM_CXBORDER:
        case SM_CYBORDER: return user::kBorderWidth;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return user::kDialogFrameWidth;
        default: return 0;
    }
}
