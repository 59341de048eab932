// A dialog that loses activation and gets it back, to another program or to
// a box of its own, gives the keyboard focus back to the control that had it.
#include "tests/dialogs/dialog_fixture.h"

#include <string>

namespace {

std::string textAtOk;
bool boxOnFirstChange = false;
bool boxShown = false;

BOOL TypeInterruptedThenOk(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        host::HeadlessHost& host = DialogTest::CurrentHost();
        // Apart, so that "b" comes after the box: keys typed ahead of a box
        // are the box's.
        host.Type(host.Now() + 10, "a");
        host.Type(host.Now() + 15, "b");
        if (!boxOnFirstChange) {
            host.LoseFocus(host.Now() + 20);
            host.GainFocus(host.Now() + 30);
        }
        host.Type(host.Now() + 40, "cd");
        host.Key(host.Now() + 50, VK_RETURN, '\r');
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == 1010 && HIWORD(lParam) == EN_CHANGE && boxOnFirstChange && !boxShown) {
        boxShown = true;
        MessageBox(dialog, "A box of the dialog's own", "Caption", MB_OK);
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        char buffer[16] = {};
        GetDlgItemText(dialog, 1010, buffer, sizeof buffer);
        textAtOk = buffer;
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}

class FocusBackTest : public DialogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FocusBackTest, TypingGoesOnInTheBoxThatHadTheFocus) {
    boxOnFirstChange = GetParam();
    boxShown = false;
    textAtOk.clear();
    EXPECT_EQ(DialogBox(HINSTANCE(), "ChangePassDlg", HWND(), TypeInterruptedThenOk), IDOK);
    EXPECT_EQ(boxShown, boxOnFirstChange);
    EXPECT_EQ(textAtOk, "abcd");
}

INSTANTIATE_TEST_SUITE_P(Interruptions, FocusBackTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "AMessageBoxOfTheDialog" : "AnotherProgram");
                         });

}  // namespace
