/*
 * Puts input and timer messages to the saver's window and checks how it answers: whether it asks
 * to close (QuitAccepted), moves or switches the alarm, pauses, or counts down. Most tests start
 * the saver and then call SendMessage, which runs the window procedure before it returns, so the
 * globals can be checked on the next line. Where the route of a key, click or close request
 * matters, the test schedules it on the host and pumps the queue itself. Pointer position, tick
 * count and countdown are set just before the message that has to read them.
 */
#include <cstdint>
#include <vector>

#include "src/display/display.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "tests/case_name.h"
#include "tests/shell/shell_fixture.h"

namespace {

class InputTest : public ShellTest {
protected:
    // The profile is written before Start so that the saver comes up with these values; the alarm
    // at 3:30 is the base for the arithmetic in the alarm key test. A failed ASSERT here leaves
    // this helper but not the test that called it.
    void StartSaver(int keysPermitted) {
        WriteProfile("tindo.ini", "[Main]\r\nKeysPermitted = " + std::to_string(keysPermitted) +
                                      "\r\nAlarmHrs = 3\r\nAlarmMins = 30\r\n");
        ASSERT_EQ(Start("/s"), 1);
    }
    // The message carries position 0,0 whatever the arguments are, so a handler that read lParam
    // instead of asking for the pointer would fail the distance checks.
    void MoveTo(int16_t x, int16_t y) {
        host.SetPointer(x, y);
        SendMessage(MainWindow, WM_MOUSEMOVE, 0, MAKELPARAM(0, 0));
    }
};

TEST_F(InputTest, FirstMoveOnlyRecordsThenMoreThanTenPixelsAsksToClose) {
    StartSaver(0);
    MoveTo(300, 300);
    EXPECT_EQ(QuitAccepted, 0) << "the first move only records where the pointer is";
    EXPECT_EQ(MouseStart.x, 300);
    EXPECT_EQ(MouseStart.y, 300);
    // The distance is the sum of both axes: 6 + 4 = 10 here and 7 + 4 = 11 in the last move.
    // Measured in a straight line that last move would be about 8 and would not close.
    MoveTo(306, 304);
    EXPECT_EQ(QuitAccepted, 0) << "a distance of 10 is not enough";
    // From 300,300 this is 5 + 5 = 10; from the previous position it would be 11 + 9 = 20 and
    // would close.
    MoveTo(295, 295);
    EXPECT_EQ(QuitAccepted, 0) << "the distance is measured from the first position";
    MoveTo(307, 304);
    EXPECT_EQ(QuitAccepted, 1) << "a distance of 11 asks to close";
}

TEST_F(InputTest, PositionComesFromThePointerNotTheMessage) {
    StartSaver(0);
    MoveTo(300, 300);
    host.SetPointer(300, 300);
    // Taken from the message, the move would be 200 + 290 = 490 pixels and would ask to close.
    SendMessage(MainWindow, WM_MOUSEMOVE, 0, MAKELPARAM(500, 10));
    EXPECT_EQ(QuitAccepted, 0);
}

TEST_F(InputTest, DeactivationBeforeAnyMoveOnlyRecords) {
    StartSaver(0);
    host.SetPointer(50, 60);
    SendMessage(MainWindow, WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_EQ(QuitAccepted, 0);
    EXPECT_EQ(MouseStartCaptured, 1);
    EXPECT_EQ(MouseStart.x, 50);
    host.SetPointer(200, 60);
    // A wParam of 0 means the application is losing activation. The pointer is now 150 pixels from
    // the place the first deactivation recorded, so the same distance rule as for moves applies.
    SendMessage(MainWindow, WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(QuitAccepted, 1);
}

TEST_F(InputTest, ActivationNeverAsksToClose) {
    StartSaver(0);
    // Records a start 600 pixels from the next position, so that nothing but the kind of message
    // keeps the saver from asking to close.
    MoveTo(0, 0);
    host.SetPointer(300, 300);
    SendMessage(MainWindow, WM_ACTIVATE, WA_ACTIVE, 0);
    SendMessage(MainWindow, WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(QuitAccepted, 0);
}

struct KeyCase {
    int keysPermitted;
    UINT message;
    WPARAM vk;
    bool closes;
};

// The key as its case names it.
std::string KeyName(WPARAM vk) {
    switch (vk) {
    case VK_F10: return "F10";
    case VK_F11: return "F11";
    case VK_F24: return "F24";
    case VK_LEFT: return "Left";
    case VK_RIGHT: return "Right";
    case VK_UP: return "Up";
    case VK_DOWN: return "Down";
    case VK_ADD: return "keypad plus";
    case VK_SUBTRACT: return "keypad minus";
    case VK_MULTIPLY: return "keypad times";
    case VK_SHIFT: return "Shift";
    case VK_MENU: return "Alt";
    case VK_ESCAPE: return "Esc";
    case VK_RETURN: return "Enter";
    }
    // The virtual-key codes of digits and capital letters equal their ASCII codes, so the code can
    // serve as the character.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return std::string(1, static_cast<char>(vk));
    return "key code " + std::to_string(vk);
}

class KeyTest : public InputTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, KeyRule) {
    const KeyCase& c = GetParam();
    StartSaver(c.keysPermitted);
    SendMessage(MainWindow, c.message, c.vk, 0);
    EXPECT_EQ(QuitAccepted, c.closes ? 1 : 0);
}

// The test names must be unique within the suite. F10, Left, Up and keypad plus occur in both
// groups, and the permission prefix keeps them apart.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    ::testing::Values(
        // Without permission every key asks to close, F10 and the arrows too.
        KeyCase{0, WM_SYSKEYDOWN, VK_F10, true}, KeyCase{0, WM_KEYDOWN, VK_LEFT, true},
        KeyCase{0, WM_KEYDOWN, VK_UP, true}, KeyCase{0, WM_KEYDOWN, VK_ADD, true},
        KeyCase{0, WM_KEYDOWN, 'A', true},
        // With permission only the alarm keys and F10 keep the saver.
        KeyCase{1, WM_SYSKEYDOWN, VK_F10, false}, KeyCase{1, WM_KEYDOWN, VK_LEFT, false},
        KeyCase{1, WM_KEYDOWN, VK_UP, false}, KeyCase{1, WM_KEYDOWN, VK_RIGHT, false},
        KeyCase{1, WM_KEYDOWN, VK_DOWN, false}, KeyCase{1, WM_KEYDOWN, VK_ADD, false},
        KeyCase{1, WM_KEYDOWN, VK_SUBTRACT, false}, KeyCase{1, WM_KEYDOWN, VK_F11, true},
        KeyCase{1, WM_KEYDOWN, VK_F24, true}, KeyCase{1, WM_KEYDOWN, VK_SHIFT, true},
        KeyCase{1, WM_KEYDOWN, VK_ESCAPE, true}, KeyCase{1, WM_KEYDOWN, VK_RETURN, true},
        KeyCase{1, WM_KEYDOWN, 'Q', true}, KeyCase{1, WM_KEYDOWN, '7', true},
        KeyCase{1, WM_KEYDOWN, VK_MULTIPLY, true}, KeyCase{1, WM_SYSKEYDOWN, VK_MENU, true},
        KeyCase{1, WM_KEYDOWN, 0xFF, true}),
    [](const auto& info) {
        return CaseName((info.param.keysPermitted ? "keys allowed " : "keys not allowed ") + KeyName(info.param.vk));
    });

TEST_F(InputTest, PermittedKeysMoveAndSwitchTheAlarm) {
    StartSaver(1);
    SendMessage(MainWindow, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(Settings.AlarmMins, 31);
    // The hour hand's angle in whole degrees: 3 * 30 = 90 for the hour and 31 / 2 = 15 for the
    // minutes, the half degree dropped, which makes 105.
    EXPECT_EQ(Settings.AlarmAngle, 31 / 2 + 3 * 30);
    SendMessage(MainWindow, WM_KEYDOWN, VK_SUBTRACT, 0);
    // The arrow moved the alarm by one minute, 30 to 31; the keypad key moves it by five, 31 to
    // 26.
    EXPECT_EQ(Settings.AlarmMins, 26);
    SendMessage(MainWindow, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(Settings.AlarmOn, 1);
    SendMessage(MainWindow, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(Settings.AlarmOn, 0);
}

TEST_F(InputTest, F10PausesAndResumesThroughTheKeyboard) {
    StartSaver(1);
    Paused = 0;
    host.Key(Now() + 10, VK_F10);
    host.Key(Now() + 20, VK_F10);
    MSG msg;
    std::vector<WORD> pausedAfterKeys;
    while (pausedAfterKeys.size() < 2 && GetMessage(&msg, HWND(), 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
        // Paused is sampled after the dispatch, and just for key presses, so timer ticks and key
        // releases in between add no entry.
        if (msg.message == WM_SYSKEYDOWN) {
            pausedAfterKeys.push_back(Paused);
        }
    }
    EXPECT_EQ(pausedAfterKeys, (std::vector<WORD>{1, 0}));
    EXPECT_EQ(QuitAccepted, 0);
}

struct ButtonCase {
    UINT message;
    int16_t x, y;
    int16_t endX, endY;
};

class ButtonTest : public InputTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonTest, NudgesThePointerAndAsksToClose) {
    const ButtonCase& c = GetParam();
    StartSaver(0);
    // The cases at the screen's edges need this: from 0,0 the step up has nowhere to go and y
    // stays 0, while in the bottom right corner x is expected to step left, 639 to 638.
    host.SetClampWarps(true);
    host.SetPointer(c.x, c.y);
    SendMessage(MainWindow, c.message, 0, 0);
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, c.endX);
    EXPECT_EQ(p.y, c.endY);
    EXPECT_EQ(QuitAccepted, 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTest,
                         ::testing::Values(ButtonCase{WM_LBUTTONDOWN, 100, 100, 101, 99},
                                           ButtonCase{WM_RBUTTONDOWN, 0, 0, 1, 0},
                                           ButtonCase{WM_MBUTTONDOWN, 320, 479, 321, 478},
                                           ButtonCase{WM_LBUTTONDOWN, 639, 479, 638, 478}),
                         [](const auto& info) {
                             const ButtonCase& c = info.param;
                             const char* button = c.message == WM_LBUTTONDOWN   ? "left"
                                                  : c.message == WM_RBUTTONDOWN ? "right"
                                                                                : "middle";
                             // The position is part of the name because the left button occurs
                             // twice.
                             return CaseName(std::string(button) + " at " + std::to_string(c.x) + " " +
                                             std::to_string(c.y));
                         });

TEST_F(InputTest, DoubleClickGetsOnlyDefaultProcessing) {
    StartSaver(0);
    SendMessage(MainWindow, WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_EQ(QuitAccepted, 0);
}

// The class asks for double clicks: the second press of a quick pair is a
// double-click message, which only gets default processing.
TEST_F(InputTest, TheSecondPressOfADoubleClickArrivesAsADoubleClick) {
    StartSaver(0);
    host.Click(Now() + 10, 200, 200);
    host.Click(Now() + 100, 200, 200);
    std::vector<UINT> presses;
    MSG msg;
    while (presses.size() < 2 && GetMessage(&msg, HWND(), 0, 0)) {
        if (msg.hwnd == MainWindow && (msg.message == WM_LBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK)) {
            presses.push_back(msg.message);
            if (msg.message == WM_LBUTTONDOWN) {
                continue;  // the first press would end the saver
            }
        }
        // The double click is dispatched before the loop ends, so the QuitAccepted check below
        // covers how the window handles it.
        DispatchMessage(&msg);
    }
    EXPECT_EQ(presses, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
    EXPECT_EQ(QuitAccepted, 0);
}

// The countdown counts the 30 ms periods since it last counted, however many
// ticks they took.
TEST_F(InputTest, ATickCountsThePeriodsOfThirtyMillisecondsThatPassedSinceTheLast) {
    StartSaver(0);
    Paused = 1;
    struct Step {
        // For example, 59 ms hold one period with 29 ms left over, and 1000 ms hold 33 with 10
        // left over. The longest step takes 500000 from 600000, which stays above zero and so must
        // not ask to close.
        DWORD sinceLast;
        int32_t periods;
    } steps[] = {{0, 0}, {29, 0}, {30, 1}, {59, 1}, {1000, 33}, {15000000, 500000}};
    for (const Step& step : steps) {
        AutoStopCountdown = 600000;
        // Pretends that the last count was this long ago. If the tick count is smaller than the
        // step, the unsigned subtraction wraps, and the difference taken later still comes out
        // right.
        CountedUntil = GetTickCount() - step.sinceLast;
        SendMessage(MainWindow, WM_TIMER, 1, 0);
        EXPECT_EQ(AutoStopCountdown, 600000 - step.periods) << step.sinceLast << " ms";
        EXPECT_EQ(GetTickCount() - CountedUntil, step.sinceLast % 30) << "the rest counts with the next tick";
    }
    EXPECT_EQ(QuitAccepted, 0);
}

// Refused, the countdown runs on below zero; at the bottom of its 32 bits it
// wraps to the top, so zero comes round again only 2^32 periods later.
TEST_F(InputTest, TheCountdownWrapsAtThirtyTwoBitsWithoutAsking) {
    StartSaver(0);
    AutoStopCountdown = INT32_MIN;
    CountedUntil = GetTickCount() - 30;
    SendMessage(MainWindow, WM_TIMER, 1, 0);
    EXPECT_EQ(AutoStopCountdown, INT32_MAX);
    EXPECT_EQ(QuitAccepted, 0);
}

TEST_F(InputTest, TheTickThatEndsTheCountdownAsksToCloseAndDrawsNothing) {
    StartSaver(0);
    // With the pause off, a missing flush further down cannot be put down to the saver standing
    // still.
    Paused = 0;
    AutoStopCountdown = 2;
    CountedUntil = GetTickCount() - 30;
    SendMessage(MainWindow, WM_TIMER, 1, 0);
    EXPECT_EQ(QuitAccepted, 0);
    // Taken after the tick from 2 to 1, so that the comparison covers the final tick alone.
    size_t flushes = host.Flushed().size();
    CountedUntil = GetTickCount() - 30;
    // Another timer id than before: the countdown must run on whichever timer the tick comes from.
    SendMessage(MainWindow, WM_TIMER, 7, 0);
    EXPECT_EQ(AutoStopCountdown, 0);
    EXPECT_EQ(QuitAccepted, 1);
    EXPECT_EQ(host.Flushed().size(), flushes);
}

TEST_F(InputTest, CountdownRunsOnTheFrameTimerAndEndsTheSaver) {
    // Set before WinMain, so start-up has to leave the value alone. Three periods of 30 ms give
    // the lower bound of 90 ms.
    AutoStopCountdown = 3;
    char line[] = "/s";
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), line, SW_SHOWNORMAL), 0);
    EXPECT_EQ(AutoStopCountdown, 0);
    EXPECT_GE(Now(), 90u);
    EXPECT_LT(Now(), 200u);
}

TEST_F(InputTest, CloseCommandsAndScreenSaveRequestsAreSwallowed) {
    StartSaver(0);
    EXPECT_EQ(SendMessage(MainWindow, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
    EXPECT_EQ(SendMessage(MainWindow, WM_SYSCOMMAND, SC_SCREENSAVE, 0), 0);
    // Default processing of SC_CLOSE would send WM_CLOSE and destroy the window.
    EXPECT_TRUE(IsWindow(MainWindow));
    EXPECT_EQ(QuitAccepted, 0);
    EXPECT_EQ(SendMessage(MainWindow, WM_COMMAND, 1, 0), 0);
    EXPECT_EQ(SendMessage(MainWindow, WM_NCACTIVATE, 0, 0), 0) << "never shown inactive";
}

TEST_F(InputTest, TheDesktopsCloseRequestIsSwallowedAndAsksForNoPassword) {
    WritePasswordSettings("secret");
    // Start is called directly because StartSaver would write its own tindo.ini over the password
    // settings.
    ASSERT_EQ(Start("/s"), 1);
    host.AskToCloseAt(Now());
    MSG msg;
    bool asked = false;
    // The request is due at once, so the loop can stop when the queue is empty; it also stops at a
    // quit, which the check on the last message would then show.
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE) && msg.message != WM_QUIT) {
        asked = asked || (msg.hwnd == MainWindow && msg.message == WM_SYSCOMMAND && msg.wParam == SC_CLOSE);
        DispatchMessage(&msg);
    }
    EXPECT_TRUE(asked) << "the request reaches the saver as the system menu's Close";
    EXPECT_NE(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_TRUE(IsWindow(MainWindow));
    EXPECT_EQ(QuitAccepted, 0);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(InputTest, DestroyingTheWindowPostsTheQuit) {
    StartSaver(0);
    DestroyWindow(MainWindow);
    MSG msg;
    bool quit = false;
    // PeekMessage does not wait, so if no quit was posted the loop ends and the test fails instead
    // of hanging.
    while (!quit && PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        quit = msg.message == WM_QUIT;
    }
    EXPECT_TRUE(quit);
    EXPECT_EQ(msg.wParam, 0);
}

}  // namespace
