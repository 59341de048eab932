// A termination signal reaches the program as the host's quit, wherever it
// waits: under the password prompt, while the beep loops, in the
// configuration dialog. Each ends through ShutDown (or the dialog's end)
// within a second: the sound stopped last, the grab released, tindo.ini
// untouched.
#include <algorithm>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "src/clock/testing.h"
#include "src/shell/shell.h"
#include "tests/shell/shell_fixture.h"

namespace {

struct TerminationCase {
    const char* name;
    const char* commandLine;
    bool passwordOn;
    bool alarm;  // the alarm minute from the start, by sound
    // Typed from 150 ms on (after a key that opens the prompt), '\t' as the
    // Tab key, before the quit at 600 ms.
    const char* keys;
    const char* waitsIn;  // the caption of the window active when the quit came
};

class TerminationTest : public ShellTest, public ::testing::WithParamInterface<TerminationCase> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ResetClockValues();
    }
    void TearDown() override {
        ShellTest::TearDown();
        ResetClockValues();
    }
    std::string Ini() {
        std::ifstream in(windowsDir + "/tindo.ini", std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
};

TEST_P(TerminationTest, EndsCleanlyWithinASecond) {
    const TerminationCase& c = GetParam();
    std::string ini = "[Main]\r\nAlarmHrs = 7\r\nAlarmMins = 30\r\n";
    if (c.alarm) ini += "AlarmOn = 1\r\n";
    if (c.passwordOn) {
        ini += "PasswordOn = 1\r\nPassword = " + Scrambled("secret") + "\r\n";
    }
    WriteProfile("tindo.ini", ini);
    std::tm time{};
    time.tm_year = 126;
    time.tm_mon = 11;
    time.tm_mday = 20;
    time.tm_hour = 7;
    time.tm_min = c.alarm ? 30 : 10;
    time.tm_sec = 5;
    host.SetLocalTime(time);
    if (c.passwordOn) host.Key(100, 'X', 'x');
    uint32_t at = 150;
    for (const char* key = c.keys; *key; ++key, at += 20) {
        if (*key == '\t') {
            host.Key(at, VK_TAB);
        } else {
            const char typed[] = {*key, 0};
            host.Type(at, typed);
        }
    }
    host.QuitAt(600);
    DialogDriver driver(host);
    std::vector<char> line(c.commandLine, c.commandLine + std::strlen(c.commandLine) + 1);
    EXPECT_EQ(WinMain(HINSTANCE(1), HINSTANCE(), line.data(), SW_SHOWNORMAL), 0);
    EXPECT_LT(Now(), 1600u);
    EXPECT_NE(std::find(driver.Seen().begin(), driver.Seen().end(), c.waitsIn), driver.Seen().end());
    EXPECT_EQ(Ini(), ini);
    EXPECT_FALSE(host.Grabbed());
    int plays = 0;
    for (const auto& s : host.Sounds()) plays += s.play;
    EXPECT_EQ(plays, c.alarm ? 1 : 0);
    if (!host.Sounds().empty()) {
        EXPECT_FALSE(host.Sounds().back().play) << "the sound is stopped last";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Waits, TerminationTest,
    ::testing::Values(TerminationCase{"Prompt", "/s", true, false, "secre", "Dialog"},
                      TerminationCase{"PromptDuringTheBeep", "/s", true, true, "sec", "Dialog"},
                      TerminationCase{"Beep", "/s", false, true, "", ""},
                      TerminationCase{"ConfigDialog", "/c", false, false, "", "Configuration"},
                      TerminationCase{"ChangePasswordOverTheConfigDialog", "/c", false, false, "\t\t\t\t 9",
                                      "Change Password"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
