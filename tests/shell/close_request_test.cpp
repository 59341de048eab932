/*
 * Drives close requests through the saver, with and without a password, and checks whether the run
 * ends, what the trace says and what the dirty list holds. Some tests call Start and then send a
 * request or message by hand; others queue timed input on the host and let WinMain run a whole
 * session. The prompt runs inside the request, so its answer is queued beforehand or from a step
 * that runs while it is open. QuitAccepted tells an accepted request from a refusal or from a run
 * the host ended, and Now() shows whether a prompt waited.
 */
#include <string>

#include "src/display/display.h"
#include "src/settings/password.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "tests/case_name.h"
#include "tests/shell/shell_fixture.h"

namespace {

class CloseTest : public ShellTest {
protected:
    // The search moves on by one character after a match, and an empty line would count every
    // position. "password entered" counts refusals and acceptances alike, while "password entered:
    // match" is not found inside "password entered: no match".
    int CountInTrace(const std::string& trace, const std::string& line) {
        int count = 0;
        for (size_t at = trace.find(line); at != std::string::npos; at = trace.find(line, at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(CloseTest, WithoutPasswordTheFirstRequestEndsTheSaverAndIsTraced) {
    WriteProfile("tindo.ini", "[Main]\r\nDebugFlag = 1\r\n");
    ASSERT_EQ(Start("/s"), 1);
    testing::internal::CaptureStderr();
    RequestClose(HWND());
    std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(QuitAccepted, 1);
    EXPECT_NE(trace.find("PASSWORD OK"), std::string::npos);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, HWND(), WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 0);
}

struct ScreenCase {
    int width, height;
};

class WrongPasswordTest : public CloseTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(WrongPasswordTest, KeepsRunningWithTheTopLeftPictureAreaListedAfterWhatWasPending) {
    host.SetScreenSize(GetParam().width, GetParam().height);
    WritePasswordSettings("secret");
    ASSERT_EQ(Start("/s"), 1);
    // Both rectangles are gone by the time the refusal is checked: the frames drawn under the
    // prompt replace the list, which is why its count below is 2 and not 4.
    PushDirtyRect(5, 5, 10, 10);
    PushDirtyRect(700, 500, 20, 20);
    AnswerPrompt("wrong");
    testing::internal::CaptureStderr();
    RequestClose(HWND());
    std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(QuitAccepted, 0);
    EXPECT_TRUE(IsWindow(MainWindow));
    // Frames ran under the prompt: the last one left the clock's wipe.
    ASSERT_EQ(DirtyRectList.count, 2);
    // The wipe is placed from the screen's middle: 640 by 480 gives 320 - 179 = 141 and 240 - 177
    // = 63, while 1024 by 768 gives 333 and 207.
    EXPECT_EQ(DirtyRectList.entries[0].x, GetParam().width / 2 - 179);
    EXPECT_EQ(DirtyRectList.entries[0].y, GetParam().height / 2 - 177);
    EXPECT_EQ(DirtyRectList.entries[0].width, 360);
    EXPECT_EQ(DirtyRectList.entries[1].x, 0);
    EXPECT_EQ(DirtyRectList.entries[1].y, 0);
    // The refusal lists 640 by 480 on both screens, so at 1024 by 768 this is the top left part
    // and not the whole.
    EXPECT_EQ(DirtyRectList.entries[1].width, 640);
    EXPECT_EQ(DirtyRectList.entries[1].height, 480);
    EXPECT_EQ(CountInTrace(trace, "password entered: no match"), 1);
    EXPECT_EQ(trace.find("wrong"), std::string::npos) << "the trace holds no password";
    // Settings.Password holds the scrambled form of "secret", so the trace is searched for the
    // stored text as well as for the one typed.
    EXPECT_EQ(trace.find(Settings.Password), std::string::npos);
    EXPECT_EQ(trace.find("PASSWORD OK"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Screens, WrongPasswordTest,
                         ::testing::Values(ScreenCase{640, 480}, ScreenCase{1024, 768}),
                         [](const auto& info) {
                             return CaseName(std::to_string(info.param.width) + " by " +
                                             std::to_string(info.param.height));
                         });

// The waking key, the password and Enter: typed after the prompt shows, or
// typed ahead in one burst before it exists (a fast typist, a password
// manager). Either way they reach the one prompt the first key opens.
struct RightPasswordCase {
    const char* name;
    uint32_t wakeAt, typeAt, enterAt;
};

class RightPasswordTest : public CloseTest, public ::testing::WithParamInterface<RightPasswordCase> {};

TEST_P(RightPasswordTest, EndsTheSaverThroughOnePrompt) {
    const RightPasswordCase& c = GetParam();
    WritePasswordSettings("secret");
    char line[] = "/s";
    host.Key(c.wakeAt, 'X', 'x');
    host.Type(c.typeAt, "secret");
    host.Key(c.enterAt, VK_RETURN, '\r');
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), line, SW_SHOWNORMAL), 0);
    std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(QuitAccepted, 1);
    EXPECT_GE(Now(), c.enterAt);
    EXPECT_LT(Now(), 1000u);
    EXPECT_EQ(CountInTrace(trace, "password entered: match"), 1);
    EXPECT_EQ(CountInTrace(trace, "password entered"), 1) << "one prompt";
}

INSTANTIATE_TEST_SUITE_P(Typing, RightPasswordTest,
                         ::testing::Values(RightPasswordCase{"IntoThePrompt", 100, 200, 400},
                                           RightPasswordCase{"AheadInOneBurst", 100, 100, 100}),
                         [](const ::testing::TestParamInfo<RightPasswordCase>& info) { return info.param.name; });

TEST_F(CloseTest, TerminationUnderThePromptEndsTheSaverCleanly) {
    WritePasswordSettings("secret");
    char line[] = "/s";
    host.Key(100, 'A', 'a');
    host.QuitAt(300);
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), line, SW_SHOWNORMAL), 0);
    EXPECT_LT(Now(), 1000u);
    EXPECT_EQ(QuitAccepted, 0) << "no password was given";
    EXPECT_FALSE(host.Grabbed()) << "ShutDown ran";
}

TEST_F(CloseTest, EscAtThePromptDoesNothing) {
    WritePasswordSettings("secret");
    ASSERT_EQ(Start("/s"), 1);
    uint32_t start = Now();
    host.Key(start + 50, VK_ESCAPE);
    host.Type(start + 500, "secret");
    host.Key(start + 700, VK_RETURN, '\r');
    RequestClose(HWND());
    EXPECT_EQ(QuitAccepted, 1);
    // Had Esc cancelled the prompt, the request would have returned near start + 50 with nothing
    // accepted, and the typed password would have come too late.
    EXPECT_GE(Now(), start + 700);
}

TEST_F(CloseTest, TimerTicksGoOnUnderThePrompt) {
    WritePasswordSettings("secret");
    ASSERT_EQ(Start("/s"), 1);
    int32_t before = AutoStopCountdown;
    host.Type(Now() + 1300, "secret");
    host.Key(Now() + 1330, VK_RETURN, '\r');
    RequestClose(HWND());
    // 1000 / 30 gives 33 whole periods. Enter comes about 1330 ms after the request, some 44
    // periods, so the check leaves room for ticks that come late.
    EXPECT_LE(AutoStopCountdown, before - 33) << "the ticks counted the 30 ms periods of the first second";
}

TEST_F(CloseTest, ARequestAfterAnAcceptedOneShowsNoPrompt) {
    WritePasswordSettings("secret");
    ASSERT_EQ(Start("/s"), 1);
    AnswerPrompt("secret");
    RequestClose(HWND());
    ASSERT_EQ(QuitAccepted, 1);
    uint32_t acceptedAt = Now();
    host.Type(Now() + 50, "secret");
    PushDirtyRect(1, 2, 3, 4);
    PushDirtyRect(1, 2, 3, 4);
    MouseCloseGuard = 1;
    RequestClose(HWND());
    EXPECT_EQ(Now(), acceptedAt) << "no prompt waited for input";
    ASSERT_GE(DirtyRectList.count, 3);
    EXPECT_EQ(DirtyRectList.entries[DirtyRectList.count - 2].x, 1) << "what was listed stays listed";
    EXPECT_EQ(DirtyRectList.entries[DirtyRectList.count - 1].width, 640);
    EXPECT_EQ(MouseCloseGuard, 0);
    MSG msg;
    int quits = 0;
    // No message loop has run since the first request was accepted, so its quit is still queued;
    // the loop takes out every quit there is to find a second.
    while (PeekMessage(&msg, HWND(), WM_QUIT, WM_QUIT, PM_REMOVE)) {
        ++quits;
    }
    EXPECT_EQ(quits, 1) << "no second quit";
}

TEST_F(CloseTest, AfterARefusalAFarPointerAsksAgainAtOnce) {
    WritePasswordSettings("secret");
    ASSERT_EQ(Start("/s"), 1);
    host.SetPointer(300, 300);
    // This move asks nothing; it leaves the start at 300, 300, from which the later moves are
    // measured.
    SendMessage(MainWindow, WM_MOUSEMOVE, 0, 0);
    testing::internal::CaptureStderr();
    host.SetPointer(320, 300);
    AnswerPrompt("wrong");
    SendMessage(MainWindow, WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(MouseCloseGuard, 0);
    // This is 21 from the start but 1 from the last position. Had the refusal renewed the start at
    // 320, the move would be too short to ask and the second answer would go unread.
    host.SetPointer(321, 300);
    AnswerPrompt("wrong");
    SendMessage(MainWindow, WM_MOUSEMOVE, 0, 0);
    std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountInTrace(trace, "password entered: no match"), 2);
    EXPECT_EQ(MouseStart.x, 300) << "the start is never renewed";
    EXPECT_EQ(QuitAccepted, 0);
}

TEST_F(CloseTest, ARefusedCountdownRequestCountsOnBelowZero) {
    WritePasswordSettings("secret");
    ASSERT_EQ(Start("/s"), 1);
    AutoStopCountdown = 1;
    AnswerPrompt("wrong");
    // 30 ms back makes one period due, which takes the countdown from 1 to 0 and opens the prompt
    // that the queued answer refuses.
    CountedUntil = GetTickCount() - 30;
    SendMessage(MainWindow, WM_TIMER, 1, 0);
    // The frame timer ran on under the prompt, counting below zero.
    int32_t afterRefusal = AutoStopCountdown;
    EXPECT_LT(afterRefusal, 0);
    uint32_t refusedAt = Now();
    // 60 ms back makes two periods due, so the countdown falls by exactly 2. No answer is queued
    // this time: a new prompt would wait and move the clock on.
    CountedUntil = GetTickCount() - 60;
    SendMessage(MainWindow, WM_TIMER, 1, 0);
    EXPECT_EQ(AutoStopCountdown, afterRefusal - 2);
    EXPECT_EQ(Now(), refusedAt) << "no further prompt";
    EXPECT_EQ(QuitAccepted, 0);
}

TEST_F(CloseTest, AltF4DoesNotCloseTheSaverByItself) {
    WritePasswordSettings("secret");
    ASSERT_EQ(Start("/s"), 1);
    uint32_t start = Now();
    // Alt asks first and is refused; then F4 with Alt held asks again and is
    // refused, and the close command that follows is swallowed.
    host.KeyDown(start + 10, VK_MENU, 0, host::ModAlt);
    host.Type(start + 100, "wrong");
    host.Key(start + 150, VK_RETURN, '\r');
    host.KeyDown(start + 300, VK_F1 + 3, 0, host::ModAlt);
    host.Type(start + 400, "wrong");
    host.Key(start + 450, VK_RETURN, '\r');
    MSG msg;
    // Start returns with the saver still running, so the test pumps the messages by hand. The loop
    // ends 1000 ms after start, past the last Enter at 450, or sooner if a quit makes GetMessage
    // return 0.
    while (Now() < start + 1000 && GetMessage(&msg, HWND(), 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    EXPECT_TRUE(IsWindow(MainWindow));
    EXPECT_EQ(QuitAccepted, 0);
}

// After a refusal the guard is down, so the deactivation that the next
// prompt's opening brings runs the mouse test, which finds the pointer still
// far; the countdown ends under the prompt too. Neither opens a second
// prompt: the one open answers for all.
TEST_F(CloseTest, OnePromptAtMostWhateverComesWhileItIsOpen) {
    WritePasswordSettings("secret");
    char line[] = "/s";
    host.MoveMouse(100, 300, 300);
    host.MoveMouse(200, 400, 300);
    host.Type(300, "wrong");
    host.Key(400, VK_RETURN, '\r');
    host.Key(600, 'A', 'a');
    host.Type(1000, "secret");
    host.Key(1200, VK_RETURN, '\r');
    // 30 counts of 30 ms run out near 900, while the prompt opened by the key at 600 waits for the
    // Enter at 1200.
    AutoStopCountdown = 30;
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), line, SW_SHOWNORMAL), 0);
    std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountInTrace(trace, "password entered"), 2) << trace;
    EXPECT_EQ(CountInTrace(trace, "password entered: match"), 1);
    EXPECT_EQ(QuitAccepted, 1);
    EXPECT_LT(AutoStopCountdown, 0) << "the countdown ran out under the second prompt";
    EXPECT_GE(Now(), 1200u);
    EXPECT_LT(Now(), 2000u);
}

TEST_F(CloseTest, ARequestWhileThePromptIsOpenReturnsAtOnceAndLeavesTheListAlone) {
    WritePasswordSettings("secret");
    ASSERT_EQ(Start("/s"), 1);
    DialogDriver driver(host);
    // The values to begin with would fail the checks below: 0 differs from 1, and -1 is under 1,
    // so a step that never ran cannot pass.
    int16_t countInside = -1;
    uint32_t askedAt = 0, returnedAt = 1;
    DirtyRect last{};
    driver.Then("Dialog", [&](HWND) {
        PushDirtyRect(1, 2, 3, 4);
        askedAt = Now();
        RequestClose(HWND());
        returnedAt = Now();
        countInside = DirtyRectList.count;
        last = DirtyRectList.entries[DirtyRectList.count - 1];
        // Answers the outer prompt, which is still open; without it the outer request would wait
        // on.
        AnswerPrompt("wrong");
    });
    RequestClose(HWND());
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(returnedAt, askedAt) << "no prompt waited for input";
    EXPECT_GE(countInside, 1);
    EXPECT_EQ(last.x, 1) << "the list was not reset";
    EXPECT_EQ(last.height, 4);
    EXPECT_EQ(QuitAccepted, 0);
    EXPECT_EQ(DirtyRectList.entries[DirtyRectList.count - 1].width, 640) << "the outer request's refusal";
}

}  // namespace

namespace {

// In a screen-saver framework's window the framework ends the run: keys,
// clicks, a long move and the auto-stop tick all leave the saver running,
// even with the password off, where any close request would end it at once.
TEST_F(CloseTest, InAFrameworksWindowNothingButTheFrameworkEndsTheSaver) {
    CloseOwnedByFramework = 1;
    // 5 counts of 30 ms are over near 150, long before the quit at 2000, so the tick has its
    // chance to end the run.
    AutoStopCountdown = 5;
    char line[] = "/s";
    host.SetPointer(100, 100);
    host.MoveMouse(100, 100, 100);
    host.MoveMouse(200, 400, 400);
    host.Key(300, 'A', 'a');
    host.Click(400, 50, 50);
    host.LoseFocus(500);
    host.QuitAt(2000);
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), line, SW_SHOWNORMAL), 0);
    EXPECT_GE(Now(), 2000u) << "only the host's quit ended the run";
    EXPECT_EQ(QuitAccepted, 0);
    EXPECT_LT(AutoStopCountdown, 0) << "the auto-stop tick came and went";
}

}  // namespace
