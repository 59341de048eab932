// Clicks on controls do what they do on Windows: a push button commands
// when released over itself, an automatic check box changes its state
// before the dialog hears of it.
#include "tests/dialogs/dialog_fixture.h"

namespace {

// A plain function pointer, so the scripts assigned to it capture nothing and reach the host
// through DialogTest::current. RecordCommands calls it without a test for null, from
// WM_INITDIALOG: a test sets it before DialogBox, and the input it schedules is handled once the
// dialog runs.
void (*script)(HWND dialog) = nullptr;
// Outlives the fixture, unlike commands, so a test that reads it by index empties it first.
// checks[i] then belongs to commands[i].
std::vector<LRESULT> checks;

BOOL RecordCommands(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        script(dialog);
        return TRUE;
    }
    if (message == WM_COMMAND) {
        const auto id = static_cast<int16_t>(wParam);
        DialogTest::current->commands.push_back({id, HIWORD(lParam)});
        // Asked while the command is being handled, so the stored value shows whether the box had
        // already changed by then.
        checks.push_back(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
        // Other commands leave the dialog open, which lets one script gather several of them.
        if (id == IDOK || id == IDCANCEL) {
            EndDialog(dialog, id);
        }
        return TRUE;
    }
    return FALSE;
}

TEST_F(DialogTest, ClickingAnAutomaticCheckBoxTogglesItFirst) {
    checks.clear();
    script = [](HWND dialog) {
        // The two boxes start in opposite states, so both directions are seen: 1004 goes 0, 1, 0
        // over its two clicks and 1008 goes from 1 to 0.
        SendDlgItemMessage(dialog, 1004, BM_SETCHECK, 0, 0);
        SendDlgItemMessage(dialog, 1008, BM_SETCHECK, 1, 0);
        host::HeadlessHost& host = DialogTest::current->Host();
        const POINT box = CentreOf(dialog, 1004);
        host.Click(host.Now() + 10, box.x, box.y);
        host.Click(host.Now() + 700, box.x, box.y);
        const POINT other = CentreOf(dialog, 1008);
        host.Click(host.Now() + 1400, other.x, other.y);
        // Esc arrives as IDCANCEL, the fourth command and the one that closes the dialog.
        host.Key(host.Now() + 2000, VK_ESCAPE, '\x1b');
    };
    DialogBox(HINSTANCE(), "AppConfigEng", HWND(), RecordCommands);
    // An assertion that stops the test, since the lines below index up to commands[3].
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].id, 1004);
    EXPECT_EQ(commands[0].code, BN_CLICKED);
    EXPECT_EQ(checks[0], 1);
    EXPECT_EQ(commands[1].id, 1004);
    EXPECT_EQ(checks[1], 0);
    EXPECT_EQ(commands[2].id, 1008);
    EXPECT_EQ(checks[2], 0);
    EXPECT_EQ(commands[3].id, IDCANCEL);
}

TEST_F(DialogTest, APushButtonCommandsOnlyWhenReleasedOverIt) {
    script = [](HWND dialog) {
        host::HeadlessHost& host = DialogTest::current->Host();
        const POINT ok = CentreOf(dialog, IDOK);
        const POINT cancel = CentreOf(dialog, IDCANCEL);
        // Pressed on OK, released over Cancel: nothing.
        host.Press(host.Now() + 10, ok.x, ok.y);
        host.MoveMouse(host.Now() + 20, cancel.x, cancel.y);
        host.Release(host.Now() + 30, cancel.x, cancel.y);
        // This click ends the dialog. Had OK commanded at the release before it, DialogBox would
        // have returned IDOK.
        host.Click(host.Now() + 700, cancel.x, cancel.y);
    };
    EXPECT_EQ(DialogBox(HINSTANCE(), "ChangePassDlg", HWND(), RecordCommands), IDCANCEL);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, IDCANCEL);
}

TEST_F(DialogTest, BmSetCheckAndBmGetCheckKeepTheTick) {
    script = [](HWND dialog) {
        SendDlgItemMessage(dialog, 1010, BM_SETCHECK, 1, 0);
        // assign replaces whatever earlier tests left in checks, so the final comparison sees just
        // these two answers.
        checks.assign(1, SendDlgItemMessage(dialog, 1010, BM_GETCHECK, 0, 0));
        SendDlgItemMessage(dialog, 1010, BM_SETCHECK, 0, 0);
        checks.push_back(SendDlgItemMessage(dialog, 1010, BM_GETCHECK, 0, 0));
        // Ends the dialog from within WM_INITDIALOG; no input is needed.
        EndDialog(dialog, IDOK);
    };
    DialogBox(HINSTANCE(), "AppConfigEng", HWND(), RecordCommands);
    EXPECT_EQ(checks, (std::vector<LRESULT>{1, 0}));
}

}  // namespace
