// A fresh saver for every case: a new headless host, an empty window system,
// the shell's values as at load and a temporary Windows directory.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "win16/host/headless/headless.h"
#include "win16/windows.h"

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes tindo.ini (or win.ini) in the Windows directory.
    void WriteProfile(const char* fileName, const std::string& lines);
    // tindo.ini with the password on and set to the scrambled plain text.
    void WritePasswordSettings(const char* plain, int keysPermitted = 0);
    std::string Scrambled(const char* plain);
    // Runs StartUp with the command line and answers its result.
    BOOL Start(const char* commandLine, HINSTANCE previous = HINSTANCE());
    // Types the text into the password prompt and confirms it, starting a
    // little after the current virtual time.
    void AnswerPrompt(const char* typed);
    uint32_t Now() { return host.Now(); }

    host::HeadlessHost host;
    std::string windowsDir;
};

// Acts on the dialogs the program opens. A hidden window's timer looks at the
// active window every 10 ms of virtual time; when its caption is the next
// step's, the step runs on it. Stuck dialogs end the test through a host quit.
class DialogDriver {
public:
    using Action = std::function<void(HWND dialog)>;

    explicit DialogDriver(host::HeadlessHost& host);
    ~DialogDriver();
    DialogDriver& Then(const char* caption, Action action);
    bool Done() const { return next_ == steps_.size(); }
    const std::vector<std::string>& Seen() const { return seen_; }

    // Helpers for steps.
    static void Command(HWND dialog, int16_t id);
    // Puts the focus on the control and presses the key, as a user would.
    void Press(HWND dialog, int16_t id, uint16_t vk, char ch);
    static bool Ticked(HWND dialog, int16_t id);

private:
    struct Step {
        std::string caption;
        Action action;
    };
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Tick();

    host::HeadlessHost& host_;
    HWND window_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    std::vector<std::string> seen_;
    static DialogDriver* current_;
};
