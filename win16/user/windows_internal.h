// Inside USER's window system: the records of classes and windows and the
// operations the window, message, paint and input files share.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "win16/gdi/region.h"
#include "win16/host/host.h"
#include "win16/user/user.h"

namespace user {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HICON icon;
    HCURSOR cursor;
    HINSTANCE instance;
    int16_t windowExtra = 0;
};

struct Window {
    HWND handle;
    const WindowClass* windowClass = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    HWND parent;  // child windows only
    HWND owner;   // top-level windows made with a parent
    HINSTANCE instance;
    int16_t id = 0;
    std::string text;
    // Relative to the parent's client area, or to the screen.
    int x = 0, y = 0, width = 0, height = 0;
    bool visible = false;
    bool enabled = true;
    bool topmost = false;
    bool sizeSent = false;
    bool destroying = false;
    bool captionActive = false;
    bool framedByHost = false;  // the desktop window, framed by a window manager
    std::vector<HWND> children;  // z-order, top first
    gdi::Region update;          // client coordinates
    bool erase = false;
    std::vector<uint8_t> extra;
};

struct WindowSystem {
    std::map<uint16_t, std::unique_ptr<Window>> windows;
    uint16_t nextHandle = 0x10;
    std::vector<HWND> topLevels;  // z-order, top first
    std::vector<std::unique_ptr<WindowClass>> classes;
    HWND active;
    HWND focus;
    HWND capture;
    HWND systemModal;
    bool appActive = false;
    bool surfaceTried = false;
    HWND surfaceWindow;  // the window the host surface opened for
    bool surfaceFullScreen = false;  // that surface covers the screen
    bool terminating = false;
    bool saverRunning = false;  // SPI_SCREENSAVERRUNNING
    bool grabHeld = false;      // the host said both grabs hold
    bool grabRefusalSaid = false;  // the debug output said once that it waits for the grab
};

WindowSystem& windows();
bool SameName(const char* a, const char* b);  // without regard to case
const WindowClass* FindClass(LPCSTR name);
Window* Find(HWND window);
bool IsChildWindow(const Window& w);
// Each record of the window and its descendants, parents first.
std::vector<HWND> Subtree(HWND window);
HWND TopLevelOf(HWND window);

// Geometry, in screen (surface) coordinates.
gdi::Box WindowBox(const Window& w);
gdi::Box ClientBox(const Window& w);
bool IsShown(const Window& w);  // it and every ancestor visible
// The pixels the window (or its client area) may draw on: inside its
// ancestors' client areas, outside the windows above it and its children.
gdi::Region VisibleRegion(const Window& w, bool clientOnly);
HWND HitTest(int x, int y);  // the enabled window under a screen point

// Input may not reach the window: it or an ancestor is disabled, or a
// system-modal window other than its own is up.
bool InputBlocked(HWND window);

// Exposure: what each window shows before a change, so that afterwards
// what became visible can be invalidated and what nothing covers any more
// cleared.
struct Snapshot {
    std::map<uint16_t, gdi::Region> visible;
    gdi::Region covered;
};
Snapshot TakeSnapshot();
void ExposeChanges(const Snapshot& before, const std::vector<HWND>& moved);
// Invalidates the window's part of a screen region: the non-client part is
// repainted at once, the client part added to the update region.
void ExposeWindow(HWND window, const gdi::Region& screenRegion);
// Every window, as when the host lost what the screen showed.
void ExposeEverything();

// Z-order of top-level windows.
void PlaceTopLevel(HWND window, HWND insertAfter);

// The host surface opens when the first top-level window shows.
void OpenSurfaceFor(HWND window);
// Tells the host the icon the desktop shows for the window's surface.
void GiveSurfaceIcon(const Window& window);
// The host's full-screen surface has a new size: its window is resized to
// it as by SetWindowPos, and everything is painted again.
void SurfaceResized(int width, int height);

// Activation and focus.
void ActivateWindow(HWND window, bool byClick);
void ActivateNextAfter(HWND leaving);
void HostFocusChanged(bool gained);
void DropFocusWithin(HWND window);

// Messages.
// A message for the target passes a PeekMessage filter for the window
// (none: every window).
inline bool ForWindow(HWND target, HWND filter) { return !filter || target == filter || IsChild(filter, target); }
void PostAtFront(const MSG& msg);  // the next message taken, as WM_CHAR after its key
void RemoveMessagesFor(HWND window);
void KillTimersOf(HWND window);
bool PaintPending(HWND filter, HWND* window);
bool TimerMessage(HWND filter, MSG* msg, bool remove);
bool TimerDue();
// When the first timer the filter can take (any, without one) is due;
// UINT32_MAX when there is none.
uint32_t NextTimerDeadline(HWND filter = HWND());
// A deadline that only polls at `now`: UINT32_MAX would mean forever, so the
// clock's last millisecond polls with the one before it.
inline uint32_t PollDeadline(uint32_t now) { return now == UINT32_MAX ? now - 1 : now; }
TIMERPROC TimerProcOf(HWND window, UINT id);
void SendToTopLevels(UINT message, WPARAM wParam, LPARAM lParam);

// USER's millisecond clock: Clock is the last reading, ReadClock reads the
// host's; ClockReached moves it to a deadline a wait has reached; LookAtClock
// reads only when the last reading has been looked at already.
uint32_t Clock();
uint32_t ReadClock();
void ClockReached(uint32_t deadline);
uint32_t LookAtClock();

// Input from the host.
void TakeHostEvent(const host::Event& event);
// A wait has just found the host with nothing to say: the next PollHost
// need not ask again.
void HostFoundQuiet();
// The desktop's close button: the surface's window hears SC_CLOSE.
void CloseAskedByHost();
void PollHost();
bool InputMessage(HWND filter, UINT first, UINT last, MSG* msg, bool remove);
bool InputWaiting();
POINT LastPointer();  // where the pointer was at the last input event

// While the saver runs, asks the host for the keyboard and pointer grab
// again until it holds; the timer's ticks call it.
void KeepInputGrab();

// The pointer's visibility follows the display count and the cursor.
void UpdatePointer();

// Resets of the parts, for ResetWindowSystem.
void ResetQueue();
void ResetTimers();
void ResetClock();
void ResetInput();
void ResetCursor();

}  // namespace user
