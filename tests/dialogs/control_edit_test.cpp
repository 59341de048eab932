// Edit boxes: typing with the editing keys, the limit of GetDlgItemText, and
// password boxes that never show what was typed.
#include "tests/dialogs/dialog_fixture.h"

#include <string>

namespace {

// The dialog procedure gets no context from the cases, so they reach it through these globals. A
// case must set script before DialogBox, because WM_INITDIALOG calls it without a check.
void (*script)(HWND dialog) = nullptr;
std::string textAtOk;
std::vector<uint32_t> pixelsAtOk;
// Keeps its value from one case to the next, so a case that depends on the size sets it first.
int16_t readSize = 16;

// Copies the control's whole window rectangle in screen coordinates, row by row; right and bottom
// are exclusive.
std::vector<uint32_t> PixelsOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    std::vector<uint32_t> pixels;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            pixels.push_back(DialogTest::current->Host().Pixel(x, y));
        }
    }
    return pixels;
}

// Reads box 1010 of the Change Password dialog when OK comes.
BOOL ReadBoxOnOk(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // Runs before the dialog takes input, so a script queues keys and clicks for later times and
    // the modal loop then plays them.
    if (message == WM_INITDIALOG) {
        script(dialog);
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        char buffer[64] = {};
        // readSize counts the terminating zero and must not exceed the 64 bytes of buffer.
        GetDlgItemText(dialog, 1010, buffer, readSize);
        textAtOk = buffer;
        // The pixels have to be taken before EndDialog, while the box is still on the screen.
        pixelsAtOk = PixelsOf(GetDlgItem(dialog, 1010));
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}

// Only a lambda without captures converts to the plain function pointer in script, so the text
// travels through this global.
const char* typed = "";

std::string TypeThenOk(const char* text) {
    typed = text;
    script = [](HWND) {
        DialogTest::current->Host().Type(DialogTest::current->Host().Now() + 10, typed);
        // Enter comes 40 ms after the typing starts and brings the IDOK on which the box is read.
        DialogTest::current->Host().Key(DialogTest::current->Host().Now() + 50, VK_RETURN, '\r');
    };
    DialogBox(HINSTANCE(), "ChangePassDlg", HWND(), ReadBoxOnOk);
    return textAtOk;
}

TEST_F(DialogTest, ALimitOfSixteenReadsAtMostFifteenCharacters) {
    readSize = 16;
    EXPECT_EQ(TypeThenOk("abcdefghijklmnopqrst"), "abcdefghijklmno");
    EXPECT_EQ(TypeThenOk("short"), "short");
    // A size of 1 has room for the terminating zero alone, so the text reads as empty.
    readSize = 1;
    EXPECT_EQ(TypeThenOk("abc"), "");
}

TEST_F(DialogTest, EditingKeysMoveTheCaretAndDelete) {
    readSize = 16;
    script = [](HWND) {
        host::HeadlessHost& host = DialogTest::current->Host();
        uint32_t t = host.Now() + 10;
        host.Type(t, "abcd");
        // From abcd with the caret at the end, two Lefts give ab|cd, Backspace a|cd, Delete a|d
        // and Home |ad. Then x gives xad and End with y gives xady; Right has nowhere to go, so z
        // lands last.
        for (uint16_t key : {VK_LEFT, VK_LEFT, VK_BACK, VK_DELETE, VK_HOME}) {
            host.Key(t += 10, key, key == VK_BACK ? '\b' : 0);
        }
        host.Type(t += 10, "x");
        host.Key(t += 10, VK_END);
        host.Type(t += 10, "y");
        host.Key(t += 10, VK_RIGHT);
        host.Type(t += 10, "z");
        host.Key(t += 10, VK_RETURN, '\r');
    };
    DialogBox(HINSTANCE(), "ChangePassDlg", HWND(), ReadBoxOnOk);
    EXPECT_EQ(textAtOk, "xadyz");
}

TEST_F(DialogTest, TypingAfterTabReplacesTheWholeText) {
    script = [](HWND dialog) {
        SetDlgItemText(dialog, 1010, "old");
        host::HeadlessHost& host = DialogTest::current->Host();
        host.Key(host.Now() + 10, VK_TAB, '\t');  // to 1011
        // Shift is pressed as a key of its own and also passed as the modifier of the Tab, then
        // released before the typing.
        host.KeyDown(host.Now() + 20, VK_SHIFT, 0, host::ModShift);
        host.Key(host.Now() + 21, VK_TAB, '\t', host::ModShift);
        host.KeyUp(host.Now() + 22, VK_SHIFT);
        host.Type(host.Now() + 30, "new");
        host.Key(host.Now() + 40, VK_RETURN, '\r');
    };
    // Shift+Tab comes back to 1010 with its text selected.
    DialogBox(HINSTANCE(), "ChangePassDlg", HWND(), ReadBoxOnOk);
    EXPECT_EQ(textAtOk, "new");
}

TEST_F(DialogTest, APasswordBoxShowsTheSameMaskForAnyTextOfTheSameLength) {
    readSize = 16;
    ASSERT_EQ(TypeThenOk("secret12"), "secret12");
    // A copy, because the next dialog overwrites pixelsAtOk.
    const std::vector<uint32_t> secret = pixelsAtOk;
    ASSERT_EQ(TypeThenOk("QWERTYui"), "QWERTYui");
    const std::vector<uint32_t> other = pixelsAtOk;
    // One character fewer than the others, so a box that drew nothing at all would fail the last
    // check.
    ASSERT_EQ(TypeThenOk("secret1"), "secret1");
    const std::vector<uint32_t> shorter = pixelsAtOk;

    EXPECT_EQ(secret, other);
    // Something is drawn, one mask character per character.
    EXPECT_NE(secret, shorter);
}

// Clicking into a box puts the caret where the click was.
TEST_F(DialogTest, AClickPutsTheCaretAtTheNearestCharacter) {
    readSize = 16;
    script = [](HWND dialog) {
        host::HeadlessHost& host = DialogTest::current->Host();
        // The caret is judged by where typing lands: d after abc gives abcd, then 0 at the front
        // gives 0abcd. A click that selected the text would lose it instead.
        SetDlgItemText(dialog, 1010, "abc");
        RECT rect;
        GetWindowRect(GetDlgItem(dialog, 1010), &rect);
        // Far right of the box: after the last character.
        host.Click(host.Now() + 10, rect.right - 3, (rect.top + rect.bottom) / 2);
        host.Type(host.Now() + 20, "d");
        // Far left: before the first.
        host.Click(host.Now() + 30, rect.left + 1, (rect.top + rect.bottom) / 2);
        host.Type(host.Now() + 40, "0");
        host.Key(host.Now() + 50, VK_RETURN, '\r');
    };
    DialogBox(HINSTANCE(), "ChangePassDlg", HWND(), ReadBoxOnOk);
    EXPECT_EQ(textAtOk, "0abcd");
}

}  // namespace

namespace {

std::string hoursAtOk;

BOOL ReadHoursOnOk(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        host::HeadlessHost& host = DialogTest::CurrentHost();
        // Five Tabs lead from the first focused control to the hours box, 1002. This rests on the
        // tab order of the AppConfigEng template.
        for (int i = 0; i < 5; ++i) {
            host.Key(host.Now() + 10 + i, VK_TAB, '\t');
        }
        host.Type(host.Now() + 20, "123456789012");
        host.Key(host.Now() + 30, VK_RETURN, '\r');
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        // Holds the 12 typed characters and the zero, so a shorter result comes from the edit box
        // and not from this read.
        char buffer[16];
        GetDlgItemText(dialog, 1002, buffer, sizeof buffer);
        hoursAtOk = buffer;
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}

// The hours box is a few characters wide; it scrolls sideways and takes
// everything typed.
TEST_F(DialogTest, ANarrowBoxScrollsAndKeepsEveryCharacter) {
    // The return value is what ReadHoursOnOk gave EndDialog, so IDOK also shows that Enter closed
    // the dialog through that branch.
    EXPECT_EQ(DialogBox(HINSTANCE(), "AppConfigEng", HWND(), ReadHoursOnOk), IDOK);
    EXPECT_EQ(hoursAtOk, "123456789012");
}

}  // namespace
