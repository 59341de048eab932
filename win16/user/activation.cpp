// Activation of top-level windows, the keyboard focus, and enabling.
#include <algorithm>

#include "win16/user/windows_internal.h"

namespace user {

namespace {

bool Within(HWND window, HWND root) { return window == root || IsChild(root, window); }

// Raises the window and then the windows it owns. The snapshot has to be taken before the order
// changes, since ExposeChanges is handed it as the earlier state.
void BringToTop(HWND window) {
    if (windows().topLevels.empty() || windows().topLevels.front() == window) return;
    Snapshot before = TakeSnapshot();
    PlaceTopLevel(window, HWND_TOP);
    // Windows owned by it stay above it.
    std::vector<HWND> owned;
    // Gathered before any of them is moved, because moving them reorders the list walked here.
    for (HWND h : windows().topLevels) {
        Window* o = Find(h);
        if (o && o->owner == window) owned.push_back(h);
    }
    // Each one goes to the very top, so going backwards keeps their order: owned A above B is
    // placed B, then A, and A ends above B again.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) PlaceTopLevel(*it, HWND_TOP);
    ExposeChanges(before, {});
}

// Each message runs program code that may destroy the window, so it is looked up again before the
// next one.
void SendActivated(HWND window, HWND previous, bool byClick) {
    SendMessage(window, WM_NCACTIVATE, TRUE, 0);
    if (!Find(window)) return;
    SendMessage(window, WM_ACTIVATE, byClick ? WA_CLICKACTIVE : WA_ACTIVE, MAKELPARAM(previous.value, 0));
    if (!Find(window)) return;
    SendMessage(window, WM_QUERYNEWPALETTE, 0, 0);
}

}  // namespace

// The old window hears of its loss and gives up the focus before `active` changes; then the new
// one is raised, the application is marked active if it was not, and the new window is told last.
// Child windows are refused.
void ActivateWindow(HWND window, bool byClick) {
    WindowSystem& s = windows();
    Window* w = Find(window);
    if (!w || IsChildWindow(*w)) return;
    HWND previous = s.active;
    // The same window still goes on when the application is inactive, so that the application
    // becomes active again.
    if (previous == window && s.appActive) return;
    if (previous != window && Find(previous)) {
        SendMessage(previous, WM_NCACTIVATE, FALSE, 0);
        if (Find(previous)) SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(window.value, 0));
        if (Find(s.focus) && Within(s.focus, previous)) SetFocus(HWND());
    }
    // The messages to the previous window may have destroyed this one.
    if (!Find(window)) return;
    s.active = window;
    BringToTop(window);
    if (!s.appActive) {
        // Set before the broadcast, so that an activation made by a handler does not send
        // WM_ACTIVATEAPP a second time.
        s.appActive = true;
        SendToTopLevels(WM_ACTIVATEAPP, TRUE, 0);
    }
    if (Find(window)) SendActivated(window, previous, byClick);
}

// Prefers the owner of the leaving window, else takes the first usable window in the top-level
// order. With none left, no window is active.
void ActivateNextAfter(HWND leaving) {
    WindowSystem& s = windows();
    Window* w = Find(leaving);
    HWND next;
    auto usable = [&](HWND h) {
        Window* o = Find(h);
        return h != leaving && o && o->visible && o->enabled && !o->destroying;
    };
    if (w && usable(w->owner)) {
        next = w->owner;
    } else {
        for (HWND h : s.topLevels) {
            if (usable(h)) {
                next = h;
                break;
            }
        }
    }
    if (next) {
        ActivateWindow(next, false);
        return;
    }
    // A window already being destroyed gets no farewell messages.
    if (w && !w->destroying) {
        SendMessage(leaving, WM_NCACTIVATE, FALSE, 0);
        SendMessage(leaving, WM_ACTIVATE, WA_INACTIVE, 0);
    }
    s.active = HWND();
}

// While the application is inactive `active` keeps its window, so that the window can be told
// again when the focus returns; GetActiveWindow hides it meanwhile.
void HostFocusChanged(bool gained) {
    WindowSystem& s = windows();
    // The display may have let the grab go with the focus: the next tick
    // asks for it again.
    s.grabHeld = false;
    HWND active = s.active;
    if (gained) {
        if (s.appActive || !Find(active)) return;
        s.appActive = true;
        SendToTopLevels(WM_ACTIVATEAPP, TRUE, 0);
        if (Find(active)) SendActivated(active, HWND(), false);
        return;
    }
    if (!s.appActive) return;
    if (Find(active)) {
        SendMessage(active, WM_NCACTIVATE, FALSE, 0);
        if (Find(active)) SendMessage(active, WM_ACTIVATE, WA_INACTIVE, 0);
    }
    // Cleared only after the messages above, so their handlers still see the window through
    // GetActiveWindow.
    s.appActive = false;
    SendToTopLevels(WM_ACTIVATEAPP, FALSE, 0);
}

void DropFocusWithin(HWND window) {
    if (Find(windows().focus) && Within(windows().focus, window)) SetFocus(HWND());
}

}  // namespace user

HWND GetActiveWindow() { return user::windows().appActive ? user::windows().active : HWND(); }

// A child may be given: its top-level window is the one activated. An unknown window changes
// nothing.
HWND SetActiveWindow(HWND window) {
    using namespace user;
    HWND previous = GetActiveWindow();
    Window* w = Find(window);
    if (!w) return previous;
    HWND top = TopLevelOf(window);
    ActivateWindow(top, false);
    // Activating a control brings it forward: it takes the focus.
    if (IsChildWindow(*w) && Find(window)) SetFocus(window);
    return previous;
}

HWND GetFocus() { return user::windows().focus; }

// Activates the top-level window first, then takes the focus from one window and gives it to the
// other. Returns the focus as it was before the call, even if activation moved it meanwhile.
HWND SetFocus(HWND window) {
    using namespace user;
    WindowSystem& s = windows();
    HWND previous = s.focus;
    if (window && !Find(window)) return previous;
    if (window == previous) return previous;
    if (window) {
        HWND top = TopLevelOf(window);
        if (top != s.active) ActivateWindow(top, false);
        if (!Find(window)) return previous;
    }
    // Activation may have moved the focus already.
    HWND losing = s.focus;
    if (window == losing) return previous;
    if (Find(losing)) SendMessage(losing, WM_KILLFOCUS, window.value, 0);
    // The handler of WM_KILLFOCUS may have destroyed the window; then nobody has the focus.
    s.focus = Find(window) ? window : HWND();
    if (s.focus) SendMessage(s.focus, WM_SETFOCUS, losing.value, 0);
    return previous;
}

// Returns TRUE when the window was disabled before the call. WM_ENABLE is sent only on a real
// change, after the new state is stored.
BOOL EnableWindow(HWND window, BOOL enable) {
    using namespace user;
    Window* w = Find(window);
    if (!w) return FALSE;
    BOOL wasDisabled = w->enabled ? FALSE : TRUE;
    bool now = enable != 0;
    if (w->enabled == now) return wasDisabled;
    w->enabled = now;
    if (now) {
        w->style &= ~static_cast<DWORD>(WS_DISABLED);
    } else {
        w->style |= WS_DISABLED;
        // A disabled window keeps neither the focus, be it on itself or on a child, nor the mouse
        // capture.
        DropFocusWithin(window);
        if (windows().capture == window) windows().capture = HWND();
    }
    SendMessage(window, WM_ENABLE, now ? TRUE : FALSE, 0);
    return wasDisabled;
}
