// The dialog's keyboard: Tab and Shift+Tab through the tab stops, Space on
// the focused control, Enter and Esc.
#include "tests/case_name.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

// Script the test's keys when the dialog opens, then record the first
// command and end the dialog with its id.
void (*script)(HWND dialog) = nullptr;
// Becomes the answer to WM_INITDIALOG: true lets the dialog put the focus on its first tab stop,
// false tells it to leave the focus alone. Like script it is shared by the tests here, so a test
// sets both before it calls DialogBox.
bool focusFirst = true;
// The check state of the control that sent the command, read while WM_COMMAND is being handled.
// That moment matters: it shows whether the box was already ticked when the procedure heard of the
// click.
LRESULT checkedAtCommand = -1;

BOOL RecordFirstCommand(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        script(dialog);
        return focusFirst;
    }
    if (message == WM_COMMAND) {
        // In the 16-bit form of WM_COMMAND the id fills wParam and the notification code is the
        // high word of lParam; the 32-bit packing of both into wParam would not be read correctly
        // here.
        DialogTest::current->commands.push_back({static_cast<int16_t>(wParam), HIWORD(lParam)});
        // Has to come before EndDialog, while the control can still answer. For ids that are not
        // check boxes the value means nothing, and those tests don't look at it.
        checkedAtCommand = SendDlgItemMessage(dialog, static_cast<int16_t>(wParam), BM_GETCHECK, 0, 0);
        EndDialog(dialog, static_cast<int16_t>(wParam));
        return TRUE;
    }
    return FALSE;
}

struct TabCase {
    int tabs;
    bool shift;
    int16_t expected;  // the control Space then reports
};

class TabOrderTest : public DialogTest, public ::testing::WithParamInterface<TabCase> {};

// The script is a plain function pointer, so its lambda can't capture anything; the parameter
// reaches it through this copy.
TabCase tabCase;

// The focus is not queried directly. Space clicks whatever control has it, RecordFirstCommand ends
// the dialog with that control's id, and DialogBox returns the id. With two Tabs the focus goes
// from 1 to 2 to 1001, so 1001 comes back.
TEST_P(TabOrderTest, TabMovesThroughTheTabStopsInTemplateOrder) {
    tabCase = GetParam();
    focusFirst = true;
    script = [](HWND) {
        host::HeadlessHost& host = DialogTest::current->Host();
        uint32_t t = host.Now() + 10;
        // Shift goes down once and stays down for the whole run of Tabs, as a user would hold it;
        // each Tab carries the modifier as well.
        if (tabCase.shift) {
            host.KeyDown(t, VK_SHIFT, 0, host::ModShift);
        }
        // Every step moves t on by 10, which keeps the events in order. For three Shift+Tabs,
        // counted from the opening: Shift down at 10, Tabs at 20, 30 and 40, Shift up at 50, Space
        // at 60.
        for (int i = 0; i < tabCase.tabs; ++i) {
            host.Key(t += 10, VK_TAB, '\t', tabCase.shift ? host::ModShift : 0);
        }
        if (tabCase.shift) {
            host.KeyUp(t += 10, VK_SHIFT);
        }
        host.Key(t + 10, VK_SPACE, ' ');
    };
    EXPECT_EQ(DialogBox(HINSTANCE(), "AppConfigEng", HWND(), RecordFirstCommand), GetParam().expected);
}

// The template has eleven tab stops, so eleven Tabs come round to 1 again. Backwards from 1 the
// first step wraps to the last stop, 1010, and the third reaches 1005 by way of 1008.
INSTANTIATE_TEST_SUITE_P(AppConfigEng, TabOrderTest,
                         ::testing::Values(TabCase{0, false, 1}, TabCase{1, false, 2}, TabCase{2, false, 1001},
                                           TabCase{3, false, 1009}, TabCase{4, false, 1011},
                                           TabCase{5, false, 1002}, TabCase{6, false, 1003},
                                           TabCase{7, false, 1004}, TabCase{8, false, 1005},
                                           TabCase{9, false, 1008}, TabCase{10, false, 1010},
                                           TabCase{11, false, 1}, TabCase{1, true, 1010},
                                           TabCase{3, true, 1005}),
                         [](const auto& info) {
                             return CaseName(std::to_string(info.param.tabs) +
                                             (info.param.shift ? " Shift Tab" : " Tab"));
                         });

// Keys typed faster than they are handled: Shift is already up again when
// the Tab is handled, yet that Tab was typed with Shift held.
TEST_F(DialogTest, ShiftTabCountsTheShiftHeldWhenTheTabWasTyped) {
    focusFirst = true;
    script = [](HWND) {
        host::HeadlessHost& host = DialogTest::current->Host();
        // One time for Shift down, Tab and Shift up makes all three due together. Only the
        // modifier stored with the Tab can then send the focus back from 1 to 1010; a look at the
        // current Shift state would move it on to 2.
        const uint32_t t = host.Now() + 10;
        host.KeyDown(t, VK_SHIFT, 0, host::ModShift);
        host.Key(t, VK_TAB, '\t', host::ModShift);
        host.KeyUp(t, VK_SHIFT);
        host.Key(t + 10, VK_SPACE, ' ');
    };
    EXPECT_EQ(DialogBox(HINSTANCE(), "AppConfigEng", HWND(), RecordFirstCommand), 1010);
}

TEST_F(DialogTest, SpaceTicksTheFocusedCheckBoxBeforeTheProcedureHears) {
    focusFirst = true;
    script = [](HWND) {
        host::HeadlessHost& host = DialogTest::current->Host();
        // Four Tabs lead from 1 past 2, 1001 and 1009 to the check box 1011.
        for (int i = 0; i < 4; ++i) {
            host.Key(host.Now() + 10 + 10 * i, VK_TAB, '\t');
        }
        host.Key(host.Now() + 100, VK_SPACE, ' ');
    };
    EXPECT_EQ(DialogBox(HINSTANCE(), "AppConfigEng", HWND(), RecordFirstCommand), 1011);
    EXPECT_EQ(checkedAtCommand, 1);
}

// A push button or check box is pressed by Space going down and clicked by
// it coming up, once however long the key repeats.
TEST_F(DialogTest, HeldSpaceClicksOnceWhenReleased) {
    focusFirst = true;
    script = [](HWND) {
        host::HeadlessHost& host = DialogTest::current->Host();
        for (int i = 0; i < 4; ++i) {
            host.Key(host.Now() + 10 + 10 * i, VK_TAB, '\t');
        }
        // Built by hand because the repeat flag has to be set: one real press at 100, two repeats
        // at 600 and 633, then the release at 700.
        host::Event repeat{};
        repeat.type = host::EventType::KeyDown;
        repeat.vk = VK_SPACE;
        repeat.ch = ' ';
        host.KeyDown(host.Now() + 100, VK_SPACE, ' ');
        repeat.repeat = true;
        host.Push(host.Now() + 600, repeat);
        host.Push(host.Now() + 633, repeat);
        host.KeyUp(host.Now() + 700, VK_SPACE);
    };
    const uint32_t start = Host().Now();
    EXPECT_EQ(DialogBox(HINSTANCE(), "AppConfigEng", HWND(), RecordFirstCommand), 1011);
    // The clock tells which event clicked. A click on the press would have ended the dialog at
    // 100, one on a repeat at 600 or 633; 700 is the release.
    EXPECT_EQ(Host().Now(), start + 700);
    EXPECT_EQ(checkedAtCommand, 1);
}

// One key press and the command it must give. The Tabs are sent first, to move the focus; expected
// is compared with DialogBox's result, which is the id of the first command.
struct KeyCase {
    const char* name;
    const char* templateName;
    bool focusFirst;
    int tabs;
    uint16_t key;
    int16_t expected;
};

class EnterEscTest : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

KeyCase keyCase;

TEST_P(EnterEscTest, SendsTheCommandOfTheKey) {
    keyCase = GetParam();
    focusFirst = keyCase.focusFirst;
    script = [](HWND) {
        host::HeadlessHost& host = DialogTest::current->Host();
        for (int i = 0; i < keyCase.tabs; ++i) {
            host.Key(host.Now() + 10 + 10 * i, VK_TAB, '\t');
        }
        // The Tabs are due from 10 on in steps of 10, four of them by 40, so the focus has settled
        // before this key at 100.
        host.Key(host.Now() + 100, keyCase.key, keyCase.key == VK_RETURN ? '\r' : '\x1b');
    };
    EXPECT_EQ(DialogBox(HINSTANCE(), keyCase.templateName, HWND(), RecordFirstCommand), keyCase.expected);
    ASSERT_EQ(commands.size(), 1u);
    // A command made by a key has to look just like a click on the button, with the same
    // notification code.
    EXPECT_EQ(commands[0].code, BN_CLICKED);
}

// Enter goes to the focused push button if there is one, otherwise to the default: four Tabs stop
// on check box 1011 and still give IDOK, two stop on push button 1001 and give 1001. The
// ChangePassDlg cases run with focusFirst false.
INSTANTIATE_TEST_SUITE_P(
    Keys, EnterEscTest,
    ::testing::Values(KeyCase{"EnterOnTheDefaultButton", "AppConfigEng", true, 0, VK_RETURN, IDOK},
                      KeyCase{"EnterFromACheckBox", "AppConfigEng", true, 4, VK_RETURN, IDOK},
                      KeyCase{"EnterOnAFocusedPushButton", "AppConfigEng", true, 2, VK_RETURN, 1001},
                      KeyCase{"EscInTheConfiguration", "AppConfigEng", true, 0, VK_ESCAPE, IDCANCEL},
                      KeyCase{"EnterWithoutFocusOrDefault", "ChangePassDlg", false, 0, VK_RETURN, IDOK},
                      KeyCase{"EscWithoutFocus", "ChangePassDlg", false, 0, VK_ESCAPE, IDCANCEL},
                      KeyCase{"EnterFromThePasswordBox", "GetPassword", true, 0, VK_RETURN, IDOK},
                      KeyCase{"EscInTheAboutBox", "AppAbout", true, 0, VK_ESCAPE, IDCANCEL}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// F4 is pressed while Alt is down and carries the Alt modifier. The dialog ends on the first
// command, so the release of Alt at 30 is due only after the F4 that closes it.
TEST_F(DialogTest, AltF4IsTheCancelCommand) {
    focusFirst = true;
    script = [](HWND) {
        host::HeadlessHost& host = DialogTest::CurrentHost();
        host.KeyDown(host.Now() + 10, VK_MENU, 0, host::ModAlt);
        host.Key(host.Now() + 20, VK_F4, 0, host::ModAlt);
        host.KeyUp(host.Now() + 30, VK_MENU);
    };
    EXPECT_EQ(DialogBox(HINSTANCE(), "ChangePassDlg", HWND(), RecordFirstCommand), IDCANCEL);
    EXPECT_EQ(commands.size(), 1u);
}

}  // namespace
