// The EDIT class: a single-line edit box with a caret, scrolling sideways
// as the caret moves (ES_AUTOHSCROLL), and with ES_PASSWORD a mask
// character in place of every character typed.
#include <algorithm>

#include "win16/user/control_paint.h"
#include "win16/user/dialog_internal.h"
#include "win16/user/param.h"

namespace dialogs {

namespace {

constexpr char kMask = '*';
// Gap between the client edge and the text. Painting, scrolling and click positions all take it
// from TextArea, so they stay in step.
constexpr int16_t kMargin = 1;

// What the box shows: the text, or one mask character per character.
std::string Shown(const Control& control) {
    if (control.style & ES_PASSWORD) {
        // The mask is as long as the text, so a caret index into the text also fits what is shown.
        return std::string(control.text.size(), kMask);
    }
    return control.text;
}

RECT TextArea(const Control& control) {
    RECT client;
    GetClientRect(control.window, &client);
    // The border (WS_BORDER) lies outside the client area.
    return Inflate(client, static_cast<int16_t>(-kMargin), static_cast<int16_t>(-kMargin));
}

// Distance from the start of the text to the caret, with scroll left out. The caret must not
// exceed the text's length, or substr throws. The temporary string lasts only for this expression,
// so the view must not be kept.
int16_t CaretX(const Control& control) {
    return gdi::TextWidth(control.font, std::string_view(Shown(control)).substr(0, control.caret));
}

// Scrolls so that the caret stays inside the box.
void KeepCaretVisible(Control& control) {
    const RECT area = TextArea(control);
    // At least 1, so that width - 1 below cannot go negative in a tiny box.
    const int16_t width = static_cast<int16_t>(std::max(1, area.right - area.left));
    const int16_t x = CaretX(control);
    // The caret needs a column of its own inside the box. With width 50, scroll 0 and x 60, scroll
    // becomes 60 - 49 = 11 and the caret lands on column 49, the last one.
    if (x - control.scroll > width - 1) {
        control.scroll = static_cast<int16_t>(x - (width - 1));
    }
    if (x < control.scroll) {
        control.scroll = x;
    }
}

// Call it after text and caret are updated, because the new scroll is worked out from both.
void Changed(Control& control) {
    KeepCaretVisible(control);
    InvalidateRect(control.window, nullptr, TRUE);
}

void DeleteAll(Control& control) {
    // Overwrites the characters first, since clear() drops the length without having to erase the
    // storage.
    std::fill(control.text.begin(), control.text.end(), '\0');
    control.text.clear();
    control.caret = 0;
    control.allSelected = false;
}

void Insert(Control& control, char c) {
    if (control.allSelected) {
        DeleteAll(control);
    }
    // Tested after a selection has been deleted, so a full box whose text is all selected can
    // still be typed over.
    if (control.text.size() >= control.limit) {
        return;
    }
    // Works on a copy, so a character that turns out not to fit leaves the text as it was.
    std::string candidate = control.text;
    candidate.insert(control.caret, 1, c);
    if (!(control.style & ES_AUTOHSCROLL)) {
        // Without sideways scrolling a box takes no more than it can show.
        const RECT area = TextArea(control);
        // Measures what will be drawn: in a password box the width of the masks counts, not that
        // of the real characters.
        const std::string shown = (control.style & ES_PASSWORD) ? std::string(candidate.size(), kMask) : candidate;
        if (gdi::TextWidth(control.font, shown) > area.right - area.left) {
            return;
        }
    }
    control.text = std::move(candidate);
    ++control.caret;
    Changed(control);
    // Comes last, when text, caret and scroll already agree, so that whoever reacts by reading the
    // text finds the new character in it.
    NotifyCommand(control, EN_CHANGE);
}

// Deletions leave from inside the switch after sending EN_CHANGE. Caret keys break to the shared
// end, which drops the selection and repaints without a notification. Other keys return early and
// keep the selection.
void Key(Control& control, WPARAM key) {
    const bool selected = control.allSelected;
    switch (key) {
        case VK_BACK:
        case VK_DELETE:
            if (selected) {
                DeleteAll(control);
            } else if (key == VK_BACK && control.caret > 0) {
                // The caret steps back first: at 3 it becomes 2, and the character at index 2
                // goes.
                control.text.erase(--control.caret, 1);
            } else if (key == VK_DELETE && control.caret < control.text.size()) {
                control.text.erase(control.caret, 1);
            } else {
                // Backspace at the start or Delete at the end changes nothing, so no EN_CHANGE is
                // sent.
                return;
            }
            Changed(control);
            NotifyCommand(control, EN_CHANGE);
            return;
        case VK_HOME:
            control.caret = 0;
            break;
        case VK_END:
            control.caret = control.text.size();
            break;
        case VK_LEFT:
            // With everything selected, Left goes to the start of the text and Right to its end,
            // instead of moving one character.
            if (selected) {
                control.caret = 0;
            } else if (control.caret > 0) {
                --control.caret;
            }
            break;
        case VK_RIGHT:
            if (selected) {
                control.caret = control.text.size();
            } else if (control.caret < control.text.size()) {
                ++control.caret;
            }
            break;
        default:
            return;
    }
    control.allSelected = false;
    Changed(control);
}

// The character boundary nearest to a click at x in the box.
size_t CaretAt(const Control& control, int16_t x) {
    const RECT area = TextArea(control);
    // Turns the click into a distance from the start of the text, the same measure CaretX uses.
    const int target = x - area.left + control.scroll;
    const std::string shown = Shown(control);
    int pen = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        const int advance = gdi::TextWidth(control.font, std::string_view(shown).substr(i, 1));
        // A click on the left half of a character goes before it, on the right half after it. With
        // characters 8 wide, target 11 gives 1 (11 < 8 + 4), while target 12 gives 2.
        if (target < pen + advance / 2) {
            return i;
        }
        pen += advance;
    }
    return shown.size();
}

void Paint(const Control& control) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control.window, &paint);
    RECT client;
    GetClientRect(control.window, &client);
    Fill(dc, client, kWindowColour);
    const RECT area = TextArea(control);
    const int16_t height = gdi::MetricsOf(control.font).height;
    // Centres the line; a font taller than the box starts at the top instead of above it.
    const auto y = static_cast<int16_t>(area.top + std::max(0, (area.bottom - area.top - height) / 2));
    const auto x = static_cast<int16_t>(area.left - control.scroll);
    const std::string shown = Shown(control);
    const bool focused = GetFocus() == control.window;
    // The selection is drawn only with the focus, but the flag outlives losing it, so the
    // highlight returns with the focus.
    if (focused && control.allSelected) {
        RECT selection{x, y, static_cast<int16_t>(x + gdi::TextWidth(control.font, shown)),
                       static_cast<int16_t>(y + height)};
        // Scrolled text starts left of the area and may run past its right edge, so the highlight
        // is trimmed to what the box shows.
        IntersectRect(&selection, &selection, &area);
        Fill(dc, selection, kSelectionColour);
        gdi::DrawTextLine(dc, control.font, shown, x, y, area, kSelectedTextColour);
    } else {
        gdi::DrawTextLine(dc, control.font, shown, x, y, area, kTextColour);
    }
    if (focused) {
        const auto caret = static_cast<int16_t>(x + CaretX(control));
        if (caret >= area.left && caret < area.right) {
            VerticalLine(dc, caret, y, static_cast<int16_t>(std::min<int>(y + height, area.bottom)), kTextColour);
        }
    }
    EndPaint(control.window, &paint);
}

}  // namespace

// The text must not be null or point into the control's own text, which DeleteAll overwrites
// before it is read. The caret ends at 0, and no EN_CHANGE is sent.
void SetEditText(Control& control, const char* text) {
    DeleteAll(control);
    control.text = text;
    if (control.text.size() > control.limit) {
        control.text.resize(control.limit);
    }
    control.scroll = 0;
    InvalidateRect(control.window, nullptr, TRUE);
}

LRESULT EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Control* control = ControlForMessage(window, message);
    if (!control) {
        return DefWindowProc(window, message, wParam, lParam);
    }
    switch (message) {
        case WM_PAINT:
            Paint(*control);
            return 0;
        case WM_ERASEBKGND:
            // Nothing to erase: Paint fills the whole client area itself.
            return 1;
        case WM_CHAR: {
            const auto c = static_cast<unsigned char>(wParam);
            // Control characters such as backspace are dropped here, as Key does the editing on
            // WM_KEYDOWN. The unsigned type lets codes above 127 through.
            if (c >= 32 && c != 127) {
                Insert(*control, static_cast<char>(c));
            }
            return 0;
        }
        case WM_KEYDOWN:
            Key(*control, wParam);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            control->allSelected = false;
            // Must use the scroll the user saw when clicking, so it comes before Changed, which
            // may alter it.
            control->caret = CaretAt(*control, static_cast<int16_t>(LOWORD(lParam)));
            SetFocus(window);
            Changed(*control);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // Caret and highlight depend on the focus, so both gaining and losing it need a
            // repaint.
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_SETTEXT: {
            const auto* text = static_cast<const char*>(user::ParamPointer(lParam));
            SetEditText(*control, text ? text : "");
            return TRUE;
        }
        case WM_GETTEXT: {
            auto* buffer = static_cast<char*>(user::ParamPointer(lParam));
            if (!buffer || wParam == 0) {
                return 0;
            }
            // wParam counts the terminator too: with 5 and a text of 7 characters, 4 are copied
            // and 4 is returned. Zero was turned away above, as there would be no room even for
            // the terminator.
            const size_t length = std::min(control->text.size(), static_cast<size_t>(wParam - 1));
            control->text.copy(buffer, length);
            buffer[length] = '\0';
            return static_cast<LRESULT>(length);
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(control->text.size());
        case EM_LIMITTEXT:
            // Zero asks for the limit of 30000. Text already in the box is not cut; the limit
            // applies to later typing and SetEditText.
            control->limit = wParam == 0 ? 30000 : wParam;
            return 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

}  // namespace dialogs
