// With the trace on and the log file asked for, a password is set in the
// configuration dialog and then typed wrong and right at the prompt: neither
// the debugger output nor debug.log ever holds one of them, plain or
// scrambled, though both record that a password was entered.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "src/diag/diag.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Ten characters each, under the fifteen that scrambling keeps. ExpectNoPassword also searches for
// their tails, "sesame" and "again", so a change here needs the same change there.
constexpr const char* Secret = "opensesame";
constexpr const char* Guess = "guessagain";

class PasswordLogTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The working directory belongs to the whole process, so it is remembered here and put
        // back in TearDown. Log() looks for debug.log in windowsDir.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(windowsDir);
        LogToFile = 0;
        LogCreated = 0;
        WriteProfile("win.ini", "[Tindo]\r\nLog=1\r\n");
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        ShellTest::TearDown();
    }
    // Reads in binary so that the "\r\n" endings stay as written. A file that can't be opened
    // gives an empty string.
    std::string Log() {
        std::ifstream in(windowsDir + "/debug.log", std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    // Puts the focus on the box and types there, as a user would.
    void TypeInto(HWND dialog, int16_t id, const char* text) {
        SetFocus(GetDlgItem(dialog, id));
        host.Type(Now() + 1, text);
    }
    void ExpectNoPassword(const std::string& text, const char* where) {
        for (const std::string& secret : {std::string(Secret), std::string(Guess), Scrambled(Secret),
                                          Scrambled(Guess), std::string("sesame"), std::string("again")}) {
            EXPECT_EQ(text.find(secret), std::string::npos) << where << " holds " << secret;
        }
    }

    std::filesystem::path previous;
};

TEST_F(PasswordLogTest, NeitherTheDebuggerOutputNorTheLogHoldsAPassword) {
    WriteProfile("tindo.ini", "[Main]\r\nDebugFlag = 1\r\n");
    DialogDriver driver(host);
    // Control 1011 is the password tick box here, but the second edit box in Change Password,
    // where 1010 is the first.
    driver.Then("Configuration", [&](HWND dialog) { driver.Press(dialog, 1011, VK_SPACE, ' '); })
        .Then("Change Password", [&](HWND dialog) { TypeInto(dialog, 1010, Secret); })
        .Then("Change Password", [&](HWND dialog) { TypeInto(dialog, 1011, Secret); })
        .Then("Change Password", [](HWND dialog) { DialogDriver::Command(dialog, IDOK); })
        .Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, IDOK); });
    // Capture starts before the first run and ends after the second, so output covers both setting
    // and typing the password.
    testing::internal::CaptureStderr();
    char config[] = "/c";
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), config, SW_SHOWNORMAL), 0);
    ASSERT_TRUE(driver.Done());
    ASSERT_EQ(std::string(Settings.Password), Scrambled(Secret)) << "the password was set";

    LogCreated = 0;
    // All input is queued before WinMain, which returns only when the saver ends. The guess is
    // entered at +500 and fails; the key at +700 brings the prompt back for the right password,
    // entered at +1100.
    uint32_t t = Now();
    host.Key(t + 100, 'X', 'x');
    host.Type(t + 200, Guess);
    host.Key(t + 500, VK_RETURN, '\r');
    host.Key(t + 700, 'X', 'x');
    host.Type(t + 800, Secret);
    host.Key(t + 1100, VK_RETURN, '\r');
    char saver[] = "/s";
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), saver, SW_SHOWNORMAL), 0);
    EXPECT_EQ(QuitAccepted, 1) << "the right password ended the saver";
    std::string output = testing::internal::GetCapturedStderr();
    std::string log = Log();

    // These finds must succeed first: an empty output or log would pass ExpectNoPassword without
    // proving anything.
    EXPECT_NE(output.find("password entered: no match"), std::string::npos);
    EXPECT_NE(log.find("!0 : password entered: no match\r\n"), std::string::npos);
    EXPECT_NE(log.find("!0 : password entered: match\r\n"), std::string::npos);
    EXPECT_NE(log.find("PASSWORD OK"), std::string::npos);
    ExpectNoPassword(output, "the debugger output");
    ExpectNoPassword(log, "debug.log");
}

}  // namespace
