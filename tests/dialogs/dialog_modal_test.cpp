// Modality: the owner is disabled while its dialog runs, other windows'
// timers keep firing, a system-modal dialog keeps clicks from the windows
// beneath, and a termination signal ends the dialog.
#include "tests/dialogs/dialog_fixture.h"

namespace {

int ticks = 0;
int clicks = 0;
// Set by ScriptedDialog when it opens, so that the background window can end the dialog from its
// own procedure.
HWND openDialog;

LRESULT BackgroundProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        ++ticks;
        return 0;
    }
    if (message == WM_LBUTTONDOWN) {
        ++clicks;
        if (openDialog) {
            // A click that reaches the background ends the dialog with 5, which neither OK nor
            // Cancel can give, so DialogBox's result alone shows where the click went.
            EndDialog(openDialog, 5);
        }
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Makes a visible window over the whole 640 by 480 area and clears the counters and the dialog
// handle, so that nothing from an earlier test is counted or ended.
HWND MakeBackground() {
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = BackgroundProc;
    windowClass.lpszClassName = "Background";
    RegisterClass(&windowClass);
    HWND window = CreateWindow("Background", "Background", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(),
                               HINSTANCE(), nullptr);
    ticks = 0;
    clicks = 0;
    openDialog = HWND();
    return window;
}

// Starts as true, the wrong answer, so the test fails if the procedure never gets to record the
// owner's state.
bool ownerEnabledInside = true;
HWND ownerOfTest;
void (*script)(HWND dialog) = nullptr;

BOOL ScriptedDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        openDialog = dialog;
        // Tests without an owner leave the handle null, and there is nothing to ask.
        if (ownerOfTest) {
            ownerEnabledInside = IsWindowEnabled(ownerOfTest);
        }
        script(dialog);
        return TRUE;
    }
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(dialog, static_cast<int16_t>(wParam));
        return TRUE;
    }
    return FALSE;
}

// The timer's messages can reach BackgroundProc only through the dialog's own message loop. A
// period of 30 over 3000 makes about 100 ticks; the bounds of 95 and 101 leave room for a few that
// are late or merged.
TEST_F(DialogTest, AnotherWindowsTimerKeepsTickingUnderTheDialog) {
    ownerOfTest = MakeBackground();
    SetTimer(ownerOfTest, 1, 30, nullptr);
    script = [](HWND) { DialogTest::current->Host().Key(DialogTest::current->Host().Now() + 3000, VK_ESCAPE, '\x1b'); };
    const uint32_t start = Host().Now();

    EXPECT_EQ(DialogBox(HINSTANCE(), "ChangePassDlg", ownerOfTest, ScriptedDialog), IDCANCEL);

    EXPECT_GE(Host().Now() - start, 3000u);
    EXPECT_GE(ticks, 95);
    EXPECT_LE(ticks, 101);
    EXPECT_FALSE(ownerEnabledInside);
    // The owner was disabled while the dialog ran and has to be usable again once DialogBox has
    // returned.
    EXPECT_TRUE(IsWindowEnabled(ownerOfTest));
    // The handle is shared by the tests in this file; left set, ScriptedDialog would query this
    // window in a later one.
    ownerOfTest = HWND();
}

TEST_F(DialogTest, ASystemModalDialogKeepsClicksFromTheWindowBeneath) {
    MakeBackground();
    script = [](HWND) {
        host::HeadlessHost& host = DialogTest::current->Host();
        // The background covers this point. Had the click got through, the dialog would have ended
        // with 5 at once; as it is, the Enter at 50 ends it with IDOK.
        host.Click(host.Now() + 10, 600, 400);
        host.Key(host.Now() + 50, VK_RETURN, '\r');
    };
    EXPECT_EQ(DialogBox(HINSTANCE(), "GetPassword", HWND(), ScriptedDialog), IDOK);
    EXPECT_EQ(clicks, 0);
}

// The counterpart of the system-modal test, with the same click at the same point. It reaches the
// background and ends the dialog with 5 before the Esc at 50 is due; were the click held back,
// that Esc would give IDCANCEL.
TEST_F(DialogTest, AnOrdinaryDialogWithoutOwnerLetsClicksThrough) {
    MakeBackground();
    script = [](HWND) {
        host::HeadlessHost& host = DialogTest::current->Host();
        host.Click(host.Now() + 10, 600, 400);
        host.Key(host.Now() + 50, VK_ESCAPE, '\x1b');
    };
    EXPECT_EQ(DialogBox(HINSTANCE(), "ChangePassDlg", HWND(), ScriptedDialog), 5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DialogTest, ATerminationSignalEndsTheDialogAndReachesTheMainLoop) {
    script = [](HWND) { DialogTest::current->Host().QuitAt(DialogTest::current->Host().Now() + 100); };
    EXPECT_EQ(DialogBox(HINSTANCE(), "GetPassword", HWND(), ScriptedDialog), IDCANCEL);
    MSG msg{};
    // The dialog's loop may not swallow the quit: after it has ended, WM_QUIT must still be there
    // for the caller's loop. PeekMessage is used because GetMessage would wait if the queue were
    // empty.
    ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
}

std::string typedText;

// The password prompt's way of putting its box forward.
BOOL ForwardThroughSetActiveWindow(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetActiveWindow(GetDlgItem(dialog, 1009));
        host::HeadlessHost& host = DialogTest::current->Host();
        host.Type(host.Now() + 10, "typed");
        host.Key(host.Now() + 20, VK_RETURN, '\r');
        // FALSE keeps the dialog from setting the focus itself, so the typed text can reach 1009
        // only through the SetActiveWindow call above.
        return FALSE;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        char buffer[16];
        GetDlgItemText(dialog, 1009, buffer, sizeof buffer);
        typedText = buffer;
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

TEST_F(DialogTest, SetActiveWindowOnAControlGivesItTheFocus) {
    typedText.clear();
    EXPECT_EQ(DialogBox(HINSTANCE(), "GetPassword", HWND(), ForwardThroughSetActiveWindow), 1);
    EXPECT_EQ(typedText, "typed");
}

}  // namespace

namespace {

// The saver's window is top-most; the dialogs it owns show above it.
TEST_F(DialogTest, ADialogShowsAboveItsTopMostOwner) {
    HWND owner = MakeBackground();
    // With the position and size flags set, this changes nothing but the stacking order.
    SetWindowPos(owner, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    for (const char* name : {"ChangePassDlg", "GetPassword"}) {
        // Emptied for each dialog, so the second can't pass on the first one's picture.
        shown = Picture{};
        EXPECT_EQ(DialogBox(HINSTANCE(), name, owner, TakePicture), IDCANCEL);
        // The point lies in the dialog's caption. If the owner were on top, its pixel would show
        // there instead.
        EXPECT_EQ(shown.At(8, 8), 0x000080u) << name << ": the active caption's navy";
    }
}

}  // namespace

namespace {

BOOL NeverCalled(HWND, UINT, WPARAM, LPARAM) {
    // Being called at all is the failure; together with the -1 it shows that the dialog was given
    // up before WM_INITDIALOG.
    ADD_FAILURE() << "no dialog without a display";
    return FALSE;
}

TEST_F(DialogTest, WithoutADisplayNoDialogIsMade) {
    Host().SetConnectFails(true);
    EXPECT_EQ(DialogBox(HINSTANCE(), "AppConfigEng", HWND(), NeverCalled), -1);
}

}  // namespace
