// MessageBox: a modal box with the caption, the text wrapped, the error
// icon when asked for and an OK button, centred on the screen above every
// other window. Without a display, the system's notice instead: one line on
// standard error.
#include <algorithm>

#include "win16/host/host.h"
#include "win16/host/user_notice.h"
#include "win16/kernel/code_page.h"
#include "win16/user/dialog_internal.h"
#include "win16/user/dialog_layout.h"
#include "win16/user/modal.h"

namespace {

using namespace dialogs;

// Used both for the space the icon takes beside the text and for the least content height when it
// is shown.
constexpr int16_t kIconSide = 32;

// Nobody can press a button here, so the caller gets the answer the OK button would give. Both
// strings go from the ANSI code page to UTF-8 for the host, and both must be non-null, which
// MessageBox sees to first.
int16_t NoticeInstead(LPCSTR text, LPCSTR caption) {
    host::NoticeToUser(kernel::AnsiToUtf8(caption).c_str(), kernel::AnsiToUtf8(text).c_str());
    return IDOK;
}

// Acts on the two button ids and leaves every other message to the dialog code by returning FALSE.
BOOL MessageBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        // A box with only an OK button closes with OK from Enter and Esc alike.
        EndDialog(window, IDOK);
        return TRUE;
    }
    return FALSE;
}

// The rectangle is already in client pixels, so the template's own position and size stay zero.
void AddItem(Dialog& dialog, const char* className, const char* text, DWORD style, int16_t id, const RECT& rect) {
    const DialogItemTemplate item{id, className, text, style, 0, 0, 0, 0};
    CreateControl(dialog, item, rect, HINSTANCE());
}

}  // namespace

int16_t MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    const char* body = text ? text : "";
    const char* title = caption ? caption : "Error";
    // Without a display the notice is the box; the host
    // hears only of boxes that open (the SDL host writes those out too).
    if (!host::Current().Connect()) {
        return NoticeInstead(body, title);
    }
    host::Current().MessageShown(title, body);
    RegisterDialogClasses();

    const gdi::Font* font = gdi::FindFont("MS Sans Serif", 8, false);
    const gdi::BaseUnits units = gdi::DialogBaseUnits(font);
    const int16_t lineHeight = gdi::MetricsOf(font).height;
    int16_t surfaceWidth = 0;
    int16_t surfaceHeight = 0;
    modal::SurfaceSize(&surfaceWidth, &surfaceHeight);
    const bool surfaceOpen = surfaceWidth > 0 && surfaceHeight > 0;
    int screenWidth = surfaceWidth;
    int screenHeight = surfaceHeight;
    // Before the surface opens its size is 0 x 0, so the host's screen size stands in, and then
    // only to choose the wrapping width.
    if (!surfaceOpen) {
        host::Current().ScreenSize(&screenWidth, &screenHeight);
    }

    // The icon is a number in bits 4 to 7, not a single flag: MB_ICONEXCLAMATION (0x30) also has
    // bit 0x10 set, so a plain bit test would show the error icon for it.
    const bool withIcon = (style & 0x00F0) == MB_ICONHAND;
    const int16_t margin = static_cast<int16_t>(units.x * 2);
    const int16_t iconSpace = withIcon ? static_cast<int16_t>(kIconSide + margin) : 0;
    // Five eighths of the screen less the icon and both margins, but at least 100 pixels. On a
    // 640-pixel screen with a margin of 12 and an icon, that is 400 - 44 - 24 = 332.
    const auto wrapWidth = static_cast<int16_t>(std::max(100, screenWidth * 5 / 8 - iconSpace - 2 * margin));
    int16_t textWidth = 0;
    const std::vector<std::string_view> lines = gdi::WrapText(font, body, wrapWidth);
    for (std::string_view line : lines) {
        textWidth = std::max(textWidth, gdi::TextWidth(font, line));
    }
    const auto textHeight = static_cast<int16_t>(lines.size() * lineHeight);
    // With its origin at 0, 0 the rectangle's right and bottom are the button's width and height.
    const RECT button = DialogUnitsToPixels(units, 0, 0, 50, 14);
    const auto buttonWidth = static_cast<int16_t>(button.right);
    const auto buttonHeight = static_cast<int16_t>(button.bottom);

    const auto contentHeight = static_cast<int16_t>(std::max<int>(textHeight, withIcon ? kIconSide : 0));
    // The widest of three rows decides: icon with text, button, or title, so a long caption widens
    // a box with little text.
    const auto clientWidth = static_cast<int16_t>(
        std::max<int>({iconSpace + textWidth, buttonWidth, gdi::TextWidth(font, title)}) + 2 * margin);
    const auto clientHeight = static_cast<int16_t>(margin + contentHeight + margin + buttonHeight + margin);

    const DWORD boxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    // The owner is disabled before the box exists; the result tells whether it has to be enabled
    // again afterwards.
    const bool ownerWasEnabled = DisableOwner(owner);
    HWND window = CreateDialogWindow(title, boxStyle, owner, RECT{0, 0, clientWidth, clientHeight}, HINSTANCE());
    if (!window) {
        // An owner that was already disabled on entry stays disabled.
        if (ownerWasEnabled) {
            EnableWindow(owner, TRUE);
        }
        return NoticeInstead(body, title);
    }
    RECT outer;
    // The frame and caption lie outside the client size, so centring needs the outer rectangle.
    GetWindowRect(window, &outer);
    const int outerWidth = outer.right - outer.left;
    const int outerHeight = outer.bottom - outer.top;
    // The first window of the process opens a surface of its own size.
    const auto x = static_cast<int16_t>(surfaceOpen ? std::max(0, (screenWidth - outerWidth) / 2) : 0);
    const auto y = static_cast<int16_t>(surfaceOpen ? std::max(0, (screenHeight - outerHeight) / 2) : 0);
    // The zero width and height are ignored because of SWP_NOSIZE.
    SetWindowPos(window, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);

    Dialog& dialog = AddDialog(window);
    dialog.owner = owner;
    dialog.proc = MessageBoxProc;
    dialog.font = font;
    // The shorter of text and icon is centred against the taller: one 13-pixel line beside the
    // icon starts (32 - 13) / 2 = 9 pixels below the margin.
    const auto textTop = static_cast<int16_t>(margin + (contentHeight - textHeight) / 2);
    AddItem(dialog, "STATIC", body, SS_LEFT, -1,
            RECT{static_cast<int16_t>(margin + iconSpace), textTop,
                 static_cast<int16_t>(margin + iconSpace + textWidth + 1), static_cast<int16_t>(textTop + textHeight)});
    if (withIcon) {
        const auto iconTop = static_cast<int16_t>(margin + (contentHeight - kIconSide) / 2);
        AddItem(dialog, "STATIC", "", SS_ICON, -1,
                RECT{margin, iconTop, static_cast<int16_t>(margin + kIconSide), static_cast<int16_t>(iconTop + kIconSide)});
        // The icon control has just been added, so it is the last in the list; adding another item
        // before this line would give the icon to the wrong control.
        FindControl(dialog.controls.back())->icon = ErrorIcon();
    }
    const auto buttonLeft = static_cast<int16_t>((clientWidth - buttonWidth) / 2);
    const auto buttonTop = static_cast<int16_t>(clientHeight - margin - buttonHeight);
    AddItem(dialog, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
            RECT{buttonLeft, buttonTop, static_cast<int16_t>(buttonLeft + buttonWidth),
                 static_cast<int16_t>(buttonTop + buttonHeight)});
    // The owner's earlier state goes along, so that an owner disabled before the call can be told
    // from one disabled here.
    return RunDialog(window, owner, true, (style & MB_SYSTEMMODAL) != 0, TRUE, ownerWasEnabled);
}
