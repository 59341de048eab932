// Dialogs meeting the rest of the window system: a dialog or its control
// destroyed while the dialog runs, and a box opened over a system-modal one.
#include "tests/dialogs/dialog_fixture.h"
#include "win16/user/modal.h"

namespace {

// Kept so that the test can ask, after DialogBox has returned, whether the window is gone.
HWND created;

BOOL DestroysItselfOnOk(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        created = dialog;
        host::HeadlessHost& host = DialogTest::CurrentHost();
        host.Key(host.Now() + 10, VK_RETURN, '\r');
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        // Destroys the window without EndDialog, so no result is ever given. DialogBox must notice
        // that the window is gone and return IDCANCEL.
        DestroyWindow(dialog);
        return TRUE;
    }
    return FALSE;
}

TEST_F(DialogTest, ADialogDestroyedByItsProcedureEndsAtOnce) {
    const uint32_t start = Host().Now();
    EXPECT_EQ(DialogBox(HINSTANCE(), "ChangePassDlg", HWND(), DestroysItselfOnOk), IDCANCEL);
    EXPECT_FALSE(IsWindow(created));
    // The clock stands at the Enter that destroyed the dialog: its loop waited for nothing more.
    EXPECT_EQ(Host().Now(), start + 10);
    // Losing the dialog this way must not be taken for the end of the program.
    EXPECT_FALSE(modal::Terminating());
}

// Global like created, but here it is the owner that goes while the box is still up.
HWND ownerWindow;

LRESULT OwnerDestroyedByItsTimer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(DialogTest, AMessageBoxWhoseOwnerIsDestroyedEndsAtOnce) {
    // The box must not answer itself, so the owner's destruction at 100 ms is the one thing here
    // that can end it.
    Host().SetAutoCloseMessageBoxes(false);
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = OwnerDestroyedByItsTimer;
    windowClass.lpszClassName = "DoomedOwner";
    RegisterClass(&windowClass);
    ownerWindow = CreateWindow("DoomedOwner", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(), HINSTANCE(),
                               nullptr);
    SetTimer(ownerWindow, 1, 100, nullptr);
    const uint32_t start = Host().Now();
    MessageBox(ownerWindow, "text", "caption", MB_OK);
    EXPECT_FALSE(IsWindow(ownerWindow));
    // The box returns at the very tick that destroyed its owner, without a key or a click.
    EXPECT_EQ(Host().Now(), start + 100);
    EXPECT_FALSE(modal::Terminating());
}

}  // namespace

namespace {

BOOL DestroysAStaticTextThenWaits(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // Taken away before any key is handled, so the Tab and the Enter below work on the
        // remaining controls.
        DestroyWindow(GetDlgItem(dialog, 1012));
        EXPECT_FALSE(GetDlgItem(dialog, 1012));
        host::HeadlessHost& host = DialogTest::CurrentHost();
        // Tab makes the dialog manager go through its controls in search of the next stop, which
        // would trip over one that is destroyed but still listed.
        host.Key(host.Now() + 10, VK_TAB, '\t');
        host.Key(host.Now() + 20, VK_RETURN, '\r');
        return TRUE;
    }
    if (message == WM_COMMAND) {
        EndDialog(dialog, static_cast<int16_t>(wParam));
        return TRUE;
    }
    return FALSE;
}

TEST_F(DialogTest, ADestroyedControlIsNoLongerOneOfTheDialogs) {
    EXPECT_EQ(DialogBox(HINSTANCE(), "ChangePassDlg", HWND(), DestroysAStaticTextThenWaits), IDOK);
}

}  // namespace

namespace {

// What MessageBox returned and the clock when it did. OpensABoxOnItsFirstTick writes both, and the
// test reads them after the prompt has closed.
int16_t boxAnswer = 0;
uint32_t boxClosedAt = 0;

// Like the saver's frame overflow: a box of no owner from a timer tick while
// the password prompt is up.
LRESULT OpensABoxOnItsFirstTick(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        // Stopped before the box opens: the box keeps messages flowing, so a further tick would
        // open a second box inside the first.
        KillTimer(window, 1);
        boxAnswer = MessageBox(HWND(), "Out of Dirty Rectangle Space!!", "Internal Error", MB_OK);
        boxClosedAt = DialogTest::CurrentHost().Now();
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

BOOL OkOnEnter(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // At 500 ms, long after the box has come and gone at 30 ms, so this Enter is the prompt's.
        DialogTest::CurrentHost().Key(DialogTest::CurrentHost().Now() + 500, VK_RETURN, '\r');
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}

TEST_F(DialogTest, ABoxOpenedOverTheSystemModalPromptTakesItsKeys) {
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = OpensABoxOnItsFirstTick;
    windowClass.lpszClassName = "Ticking";
    RegisterClass(&windowClass);
    HWND saver = CreateWindow("Ticking", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(), HINSTANCE(),
                              nullptr);
    SetWindowPos(saver, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetTimer(saver, 1, 30, nullptr);
    // 0 isn't IDOK, so the check below passes only if a box was really answered.
    boxAnswer = 0;
    const uint32_t start = Host().Now();

    EXPECT_EQ(DialogBox(HINSTANCE(), "GetPassword", HWND(), OkOnEnter), IDOK);

    EXPECT_EQ(boxAnswer, IDOK);
    // The box opened at the first tick, 30 ms in, and closed without the clock moving on. The
    // system-modal prompt beneath didn't hold it up.
    EXPECT_EQ(boxClosedAt, start + 30);
    // The prompt outlived the box and ended at its own Enter.
    EXPECT_EQ(Host().Now(), start + 500);
    EXPECT_FALSE(modal::Terminating());
}

}  // namespace

namespace {

int activations = 0;

BOOL DestroysItselfWhenActivated(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // The low word tells activation from deactivation. Losing activation, which may follow from
    // the destruction itself, is neither counted nor answered with a second DestroyWindow.
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
        ++activations;
        DestroyWindow(dialog);
    }
    // Unhandled, so the dialog manager's own activation handling follows.
    return FALSE;
}

TEST_F(DialogTest, ADialogDestroyedByItsProcedureOnActivationIsNotReadAfterwards) {
    activations = 0;
    const uint32_t start = Host().Now();
    // No input is scheduled: the dialog is gone before it could wait for any, and the result is
    // IDCANCEL because EndDialog was never called.
    EXPECT_EQ(DialogBox(HINSTANCE(), "ChangePassDlg", HWND(), DestroysItselfWhenActivated), IDCANCEL);
    EXPECT_EQ(activations, 1);
    // The clock hasn't moved, so no loop waited on behalf of the destroyed dialog.
    EXPECT_EQ(Host().Now(), start);
    // The window system must not go on naming the destroyed dialog as the active window.
    EXPECT_FALSE(GetActiveWindow());
    EXPECT_FALSE(modal::Terminating());
}

}  // namespace
