// USER: window classes and windows, the message queue, timers, painting,
// input, the cursor, activation, dialogs and message boxes.
#pragma once

#include "win16/types.h"
#include "win16/user/dialog_template.h"

// SendMessage calls this directly and hands its result back to the sender.
typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef BOOL (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);
// Called by DispatchMessage in place of the window procedure; the arguments are the window,
// WM_TIMER, the timer's id and the message's time.
typedef void (*TIMERPROC)(HWND, UINT, UINT, DWORD);

// Messages.
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
// Never queued by the system: PeekMessage makes it when no matching posted message, quit or input
// waits. PM_REMOVE does not use it up; it comes back for as long as the window still has painting
// pending.
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
// Made from a flag rather than taken from the queue, so matching posted messages come out first. A
// call that names a window does not receive it.
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_ACTIVATEAPP 0x001C
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCHITTEST 0x0084
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
// Comes last of all, after painting. wParam is the timer's id, and lParam is nonzero when the
// timer has a callback. A late timer skips the periods it missed: due at 1000 with a period of 100
// and taken at 1350, it is next due at 1450.
#define WM_TIMER 0x0113
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_QUERYNEWPALETTE 0x030F
#define WM_PALETTEISCHANGING 0x0310
#define WM_PALETTECHANGED 0x0311
// The control messages below start here too, so the same number means different things to
// different window classes: WM_USER + 1 is BM_SETCHECK to a button.
#define WM_USER 0x0400

// Window styles.
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
// Equal to WS_BORDER and WS_DLGFRAME together. A test for a caption must compare both bits, since
// either one alone gives a nonzero result.
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_SYSMENU 0x00080000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L

// Class styles.
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_SAVEBITS 0x0800

// Dialog, button, edit and static styles.
#define DS_SYSMODAL 0x02L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
// The button kinds are numbers, not flags: BS_AUTOCHECKBOX (3) contains the bits of both
// BS_DEFPUSHBUTTON and BS_CHECKBOX, so compare the whole kind. The SS_ values below work the same
// way.
#define BS_PUSHBUTTON 0x00L
#define BS_DEFPUSHBUTTON 0x01L
#define BS_CHECKBOX 0x02L
#define BS_AUTOCHECKBOX 0x03L
#define BS_GROUPBOX 0x07L
#define ES_LEFT 0x0000L
#define ES_PASSWORD 0x0020L
#define ES_AUTOHSCROLL 0x0080L
#define SS_LEFT 0x00L
#define SS_CENTER 0x01L
#define SS_ICON 0x03L

// Control messages.
#define BM_GETCHECK (WM_USER + 0)
#define BM_SETCHECK (WM_USER + 1)
#define EM_LIMITTEXT (WM_USER + 21)
#define BN_CLICKED 0
#define EN_CHANGE 0x0300

// ShowWindow and SetWindowPos.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_SHOWNA 8
// These flags mostly switch parts of SetWindowPos off. With SWP_NOSIZE and SWP_NOMOVE both set,
// only the stacking order changes and the coordinates passed are ignored.
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOACTIVATE 0x0010
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
// The null handle, so passing no window as insertAfter asks for the top; SWP_NOZORDER is what
// leaves the order alone.
#define HWND_TOP HWND()
#define HWND_BOTTOM HWND(1)
#define HWND_TOPMOST HWND(0xFFFF)
#define HWND_NOTOPMOST HWND(0xFFFE)

// System commands, activation states, PeekMessage.
#define SC_KEYMENU 0xF100
#define SC_CLOSE 0xF060
#define SC_SCREENSAVE 0xF140
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2
#define PM_NOREMOVE 0x0000
// Without this bit PeekMessage only looks: a posted message stays queued, the quit flag stays set
// and a due timer is not moved on.
#define PM_REMOVE 0x0001

// Mouse key state in wParam of mouse messages.
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

// Message boxes and dialog results.
#define MB_OK 0x0000
#define MB_ICONHAND 0x0010
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONEXCLAMATION 0x0030
// Lies outside the icon bits, so it combines with an icon: 0x1010 is a system-modal box with the
// error icon.
#define MB_SYSTEMMODAL 0x1000
#define IDOK 1
#define IDCANCEL 2

// Standard cursor and icon numbers.
#define IDC_ARROW MAKEINTRESOURCE(32512)
// The same number as IDC_ARROW; only the choice of LoadIcon or LoadCursor tells them apart.
#define IDI_APPLICATION MAKEINTRESOURCE(32512)

// The one action SystemParametersInfo accepts; any other returns FALSE.
#define SPI_SCREENSAVERRUNNING 97

// Virtual-key codes.
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_NUMPAD0 0x60
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F4 0x73
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_F24 0x87

// Hit-test codes: what WM_NCHITTEST answers for a point.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTBORDER 18

// GetWindow relations, GetWindowLong indices, GetSystemMetrics indices.
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
// Negative, so that the fixed indices cannot collide with offsets into the window's extra bytes,
// which count up from 0.
#define GWL_STYLE (-16)
#define GWL_ID (-12)
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int16_t cbClsExtra;
    // Bytes kept for each window, reached by offset through GetWindowLong and SetWindowLong.
    int16_t cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // For a posted message, the time and pointer position at posting, not at retrieval.
    DWORD time;
    POINT pt;
};

// What WM_NCCREATE and WM_CREATE carry (lParam: see win16/user/param.h).
struct CREATESTRUCT {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    // Size and position run in the reverse of CreateWindow's argument order, so a positional
    // initialiser must list height first and x last.
    int16_t cy;
    int16_t cx;
    int16_t y;
    int16_t x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};

// Window classes and windows.
ATOM RegisterClass(const WNDCLASS* windowClass);
HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int16_t x, int16_t y, int16_t width,
                  int16_t height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND window);
BOOL ShowWindow(HWND window, int16_t command);
BOOL SetWindowPos(HWND window, HWND insertAfter, int16_t x, int16_t y, int16_t cx, int16_t cy, UINT flags);
BOOL IsWindow(HWND window);
BOOL IsWindowVisible(HWND window);
BOOL IsWindowEnabled(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
HWND GetParent(HWND window);
void GetClientRect(HWND window, RECT* rect);
void GetWindowRect(HWND window, RECT* rect);
void SetWindowText(HWND window, LPCSTR text);
int16_t GetWindowText(HWND window, LPSTR buffer, int16_t size);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL MoveWindow(HWND window, int16_t x, int16_t y, int16_t width, int16_t height, BOOL repaint);
HWND GetWindow(HWND window, UINT relation);
BOOL IsChild(HWND parent, HWND window);
int16_t GetDlgCtrlID(HWND window);
LONG GetWindowLong(HWND window, int16_t index);  // GWL_STYLE, GWL_ID, or an offset into the extra bytes
LONG SetWindowLong(HWND window, int16_t index, LONG value);
void ClientToScreen(HWND window, POINT* point);
void ScreenToClient(HWND window, POINT* point);
HWND WindowFromPoint(POINT point);
int16_t GetSystemMetrics(int16_t index);

// Messages.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Sets the quit flag and code; a second call before the message is taken replaces the code.
void PostQuitMessage(int16_t exitCode);
// Runs the window procedure at once, past the queue, and returns 0 when the window does not exist
// or has no procedure.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A first and last of 0 take every message; otherwise both ends of the range are included.
BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT removal);
// Sleeps until something matches. Returns FALSE for WM_QUIT, and also once the system is
// terminating and nothing matches, even under a filter, so loops must end on FALSE.
BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last);
void WaitMessage();
BOOL TranslateMessage(const MSG* msg);
// The timer's callback is looked up afresh here, so if the timer was killed after its message was
// taken, the message goes to the window procedure instead.
LRESULT DispatchMessage(const MSG* msg);

// Timers.
// Milliseconds on the clock timers go by, as of the last look at it.
DWORD GetTickCount();
// Setting an existing window and id again restarts that timer with the new period and callback.
// Without a window the id passed is ignored, and the returned number is the one KillTimer needs. A
// period of 0 becomes 1 millisecond.
UINT SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND window, UINT id);

// Painting.
HDC GetDC(HWND window);
int16_t ReleaseDC(HWND window, HDC dc);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void ValidateRect(HWND window, const RECT* rect);
void UpdateWindow(HWND window);

// Activation, focus, pointer and cursor.
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);
HWND GetFocus();
HWND SetFocus(HWND window);
void GetCursorPos(POINT* point);
void SetCursorPos(int16_t x, int16_t y);
HCURSOR SetCursor(HCURSOR cursor);
int16_t ShowCursor(BOOL show);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();
// High bit set while the key is down (negative result).
int16_t GetKeyState(int16_t virtualKey);

// Rectangles and system state.
BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b);
// For SPI_SCREENSAVERRUNNING a nonzero param marks the saver as running and zero ends it. data,
// when not null, must point to a BOOL and receives the previous state; winIni is ignored.
BOOL SystemParametersInfo(UINT action, UINT param, void* data, UINT winIni);

// Dialogs and message boxes.
int16_t DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
void EndDialog(HWND dialog, int16_t result);
HWND GetDlgItem(HWND dialog, int16_t id);
void SetDlgItemText(HWND dialog, int16_t id, LPCSTR text);
int16_t GetDlgItemText(HWND dialog, int16_t id, LPSTR buffer, int16_t size);
LRESULT SendDlgItemMessage(HWND dialog, int16_t id, UINT message, WPARAM wParam, LPARAM lParam);
// A null text shows as empty and a null caption as "Error". Of style, only the icon bits and
// MB_SYSTEMMODAL have an effect.
int16_t MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
