/*
 * Builds the surroundings for a shell test and drives the program's dialogs from inside its own
 * message loops. SetUp makes the directory and installs the host before resetting the program, and
 * TearDown undoes this. DialogDriver owns a hidden window whose timer messages arrive while a
 * dialog's loop dispatches them, so a test queues its steps first and then makes the call that
 * opens the dialog.
 */
#include "tests/portable.h"
#include "tests/shell/shell_fixture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "src/display/testing.h"
#include "src/resources/resources.h"
#include "src/settings/password.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "src/shell/testing.h"
#include "tests/kernel/scratch.h"
#include "tests/shell/fixture_pictures.h"
#include "tests/shell/fresh_process.h"
#include "win16/host/host.h"
#include "win16/kernel/builtin.h"
#include "win16/user/testing.h"

namespace {

// Far beyond any case: a saver that never ends is ended by this quit.
constexpr uint32_t SafetyQuitMs = 600000;

}  // namespace

void ShellTest::SetUp() {
    // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the six
    // X characters.
    char pattern[] = "/tmp/tindo-shell-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    windowsDir = pattern;
    setenv("TINDO_WINDIR", windowsDir.c_str(), 1);
    UseTheCLocale();
    host::Install(&host);
    ResetToFreshProcess();
    // After the program's own, so that the fixture's pictures take their place.
    RegisterFixturePictures();
    host.QuitAt(SafetyQuitMs);
}

void ShellTest::TearDown() {
    // What a case's start-up took and no shutdown gave back.
    ResetShellValues();
    ResetWindowSystem();
    std::filesystem::remove_all(windowsDir);
}

void ShellTest::WriteProfile(const char* fileName, const std::string& lines) {
    // Replaces the whole file and closes it at the end of the statement, so the program can read
    // it straight away. Binary mode keeps each "\r\n" as given.
    std::ofstream(windowsDir + "/" + fileName, std::ios::binary) << lines;
}

std::string ShellTest::Scrambled(const char* plain) {
    char buffer[32] = {};
    // The zeroed buffer ends the text even when all fifteen characters are copied; scrambled, they
    // take 30 bytes and a terminator of the 32.
    std::strncpy(buffer, plain, 15);
    ScramblePassword(buffer);
    return buffer;
}

void ShellTest::WritePasswordSettings(const char* plain, int keysPermitted) {
    WriteProfile("tindo.ini", "[Main]\r\nPasswordOn = 1\r\nPassword = " + Scrambled(plain) +
                                  "\r\nDebugFlag = 1\r\nKeysPermitted = " + std::to_string(keysPermitted) + "\r\n");
}

BOOL ShellTest::Start(const char* commandLine, HINSTANCE previous) {
    std::vector<char> line(commandLine, commandLine + std::strlen(commandLine) + 1);
    return StartUp(HINSTANCE(1), previous, SW_SHOWNORMAL, line.data());
}

void ShellTest::AnswerPrompt(const char* typed) {
    // Both inputs are only scheduled here, with Return 50 ms after the text so that it confirms
    // the finished answer.
    host.Type(Now() + 50, typed);
    host.Key(Now() + 100, VK_RETURN, '\r');
}

DialogDriver* DialogDriver::current_ = nullptr;

DialogDriver::DialogDriver(host::HeadlessHost& host) : host_(host) {
    // Proc is static and finds its driver through this pointer, so only one driver can be at work
    // at a time.
    current_ = this;
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = Proc;
    windowClass.hInstance = HINSTANCE(1);
    windowClass.lpszClassName = "DialogDriver";
    RegisterClass(&windowClass);
    window_ = CreateWindow("DialogDriver", "", WS_POPUP, 0, 0, 1, 1, HWND(), HMENU(), HINSTANCE(1), nullptr);
    SetTimer(window_, 1, 10, nullptr);
}

DialogDriver::~DialogDriver() {
    DestroyWindow(window_);
    current_ = nullptr;
}

DialogDriver& DialogDriver::Then(const char* caption, Action action) {
    steps_.push_back(Step{caption, std::move(action)});
    return *this;
}

LRESULT DialogDriver::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && current_) {
        current_->Tick();
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

void DialogDriver::Tick() {
    HWND active = GetActiveWindow();
    char caption[64] = {};
    if (active) {
        GetWindowText(active, caption, sizeof caption);
    }
    if (seen_.empty() || seen_.back() != caption) {
        seen_.push_back(caption);
    }
    if (next_ < steps_.size() && active && steps_[next_].caption == caption) {
        // The step is copied and counted as done before it runs, because its action may open
        // another dialog whose loop ticks again before the action returns.
        Step step = steps_[next_++];
        step.action(active);
    }
}

void DialogDriver::Command(HWND dialog, int16_t id) {
    // Uses the 16-bit layout: the id in wParam, the control's handle in the low word of lParam and
    // the notification in the high word.
    SendMessage(dialog, WM_COMMAND, WPARAM(id), MAKELPARAM(GetDlgItem(dialog, id).value, BN_CLICKED));
}

void DialogDriver::Press(HWND dialog, int16_t id, uint16_t vk, char ch) {
    SetFocus(GetDlgItem(dialog, id));
    host_.Key(host_.Now() + 1, vk, ch);
}

bool DialogDriver::Ticked(HWND dialog, int16_t id) {
    return SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0) != 0;
}
