// The pointer and its cursor, and icons found among the resources.
#include <map>

#include "win16/gdi/device.h"
#include "win16/kernel/first_resource.h"
#include "win16/kernel/kernel.h"
#include "win16/user/icon_image.h"
#include "win16/user/windows_internal.h"

namespace user {

namespace {

// The system's arrow; cursors from resources are numbered after it.
constexpr uint16_t kArrowCursor = 0x7F00;

struct CursorState {
    int16_t displayCount = 0;
    HCURSOR current = HCURSOR(kArrowCursor);
    int shown = -1;  // what the host was last told; -1 nothing yet
    uint16_t nextCursor = kArrowCursor;
    std::map<uint16_t, uint16_t> cursorsByResource;
    uint16_t nextIcon = 0;
    std::map<uint16_t, uint16_t> iconsByResource;
};

CursorState& cursor() {
    static CursorState s;
    return s;
}

}  // namespace

void UpdatePointer() {
    CursorState& s = cursor();
    int visible = s.displayCount >= 0 && s.current ? 1 : 0;
    if (visible == s.shown || !gdi::ConnectHost()) return;
    s.shown = visible;
    host::Current().ShowPointer(visible == 1);
}

void ResetCursor() { cursor() = CursorState(); }

void GiveSurfaceIcon(const Window& window) {
    HRSRC resource;
    if (window.windowClass && window.windowClass->icon) {
        for (const auto& [found, icon] : cursor().iconsByResource) {
            if (icon == window.windowClass->icon.value) resource = HRSRC(found);
        }
    }
    // A class without an icon shows the program's first, as the Windows
    // shell shows it for the program itself.
    if (!resource) resource = kernel::FirstResource(RT_ICON);
    dialogs::IconPixels pixels;
    if (dialogs::LoadIconImage(window.instance, resource, &pixels)) {
        host::Current().SetSurfaceIcon(pixels.side, pixels.argb.data());
    }
}

}  // namespace user

HCURSOR SetCursor(HCURSOR c) {
    HCURSOR previous = user::cursor().current;
    user::cursor().current = c;
    user::UpdatePointer();
    return previous;
}

int16_t ShowCursor(BOOL show) {
    int16_t& count = user::cursor().displayCount;
    count = static_cast<int16_t>(count + (show ? 1 : -1));
    user::UpdatePointer();
    return count;
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    user::CursorState& s = user::cursor();
    if (!instance) return name == IDC_ARROW ? HCURSOR(user::kArrowCursor) : HCURSOR();
    HRSRC found = FindResource(instance, name, RT_CURSOR);
    if (!found) return HCURSOR();
    // The host shows one pointer shape: a cursor of our own is that shape.
    auto it = s.cursorsByResource.find(found.value);
    if (it != s.cursorsByResource.end()) return HCURSOR(it->second);
    uint16_t h = ++s.nextCursor;
    s.cursorsByResource[found.value] = h;
    return HCURSOR(h);
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    user::CursorState& s = user::cursor();
    HRSRC found = FindResource(instance, name, RT_ICON);
    if (!found) found = FindResource(instance, name, "ICON");
    if (!found) return HICON();
    auto it = s.iconsByResource.find(found.value);
    if (it != s.iconsByResource.end()) return HICON(it->second);
    uint16_t h = ++s.nextIcon;
    s.iconsByResource[found.value] = h;
    return HICON(h);
}

void GetCursorPos(POINT* point) {
    if (!point) return;
    int x = 0, y = 0;
    if (gdi::ConnectHost()) host::Current().PointerPosition(&x, &y);
    *point = POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

void SetCursorPos(int16_t x, int16_t y) {
    if (gdi::ConnectHost()) host::Current().WarpPointer(x, y);
}
