#include <fstream>
#include <sstream>
#include <string>

#include "src/settings/config_dialog.h"
#include "src/settings/password.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "tests/shell/shell_fixture.h"

namespace {

class ConfigTest : public ShellTest {
protected:
    std::string ReadIni() {
        std::ifstream in(windowsDir + "/tindo.ini");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

struct NumberCase {
    const char* hours;
    const char* minutes;
    int16_t storedHours;
    int16_t storedMinutes;
};

class AlarmTextTest : public ConfigTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(AlarmTextTest, OkConvertsAndStores) {
    const NumberCase& c = GetParam();
    WriteProfile("tindo.ini", "[Main]\r\nAlarmHrs = 4\r\nAlarmMins = 44\r\n");
    DialogDriver driver(host);
    driver.Then("Configuration", [&](HWND dialog) {
        char shown[16];
        GetDlgItemText(dialog, 1002, shown, sizeof shown);
        EXPECT_STREQ(shown, "4");
        SetDlgItemText(dialog, 1002, c.hours);
        SetDlgItemText(dialog, 1003, c.minutes);
        DialogDriver::Command(dialog, IDOK);
    });
    EXPECT_EQ(Start(""), 0);
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(Settings.AlarmHrs, c.storedHours);
    EXPECT_EQ(Settings.AlarmMins, c.storedMinutes);
    EXPECT_NE(ReadIni().find("AlarmHrs = " + std::to_string(c.storedHours) + "\r\n"), std::string::npos);
    EXPECT_NE(ReadIni().find("AlarmMins = " + std::to_string(c.storedMinutes) + "\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Texts, AlarmTextTest,
                         ::testing::Values(NumberCase{"12", "0", 0, 0}, NumberCase{"13", "75", 1, 75},
                                           NumberCase{"25", "-5", 1, -5}, NumberCase{"-1", "+7", -1, 7},
                                           NumberCase{" 7pm", "\t30min", 7, 30}, NumberCase{"", "abc", 0, 0},
                                           NumberCase{"abc", "-", 0, 0}, NumberCase{"-5", "65537", -5, 1},
                                           NumberCase{"11", "32768", 11, -32768}));

TEST_F(ConfigTest, CheckBoxesShowAndStoreTheSwitches) {
    WriteProfile("tindo.ini",
                 "[Main]\r\nAlarmOn = 7\r\nMoveClock = 0\r\nSoundOff = 1\r\nKeysPermitted = 0\r\nPasswordOn = 0\r\n");
    DialogDriver driver(host);
    driver.Then("Configuration", [&](HWND dialog) {
        EXPECT_TRUE(DialogDriver::Ticked(dialog, 1004));
        EXPECT_FALSE(DialogDriver::Ticked(dialog, 1010));
        EXPECT_TRUE(DialogDriver::Ticked(dialog, 1008));
        EXPECT_FALSE(DialogDriver::Ticked(dialog, 1005));
        EXPECT_FALSE(DialogDriver::Ticked(dialog, 1011));
        SendDlgItemMessage(dialog, 1010, BM_SETCHECK, 1, 0);
        SendDlgItemMessage(dialog, 1008, BM_SETCHECK, 0, 0);
        SendDlgItemMessage(dialog, 1005, BM_SETCHECK, 1, 0);
        DialogDriver::Command(dialog, IDOK);
    });
    EXPECT_EQ(Start(""), 0);
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(Settings.AlarmOn, 1);
    EXPECT_EQ(Settings.MoveClock, 1);
    EXPECT_EQ(Settings.SoundOff, 0);
    EXPECT_EQ(Settings.KeysPermitted, 1);
    EXPECT_NE(ReadIni().find("MoveClock = 1\r\n"), std::string::npos);
}

TEST_F(ConfigTest, TickingPasswordOnOpensChangePasswordAtOnce) {
    DialogDriver driver(host);
    bool tickedAfterCancel = true;
    driver.Then("Configuration", [&](HWND dialog) { driver.Press(dialog, 1011, VK_SPACE, ' '); })
        .Then("Change Password", [](HWND dialog) { DialogDriver::Command(dialog, IDCANCEL); })
        .Then("Configuration",
              [&](HWND dialog) {
                  tickedAfterCancel = DialogDriver::Ticked(dialog, 1011);
                  driver.Press(dialog, 1011, VK_SPACE, ' ');
              })
        .Then("Change Password",
              [](HWND dialog) {
                  SetDlgItemText(dialog, 1010, "pw");
                  SetDlgItemText(dialog, 1011, "pw");
                  DialogDriver::Command(dialog, IDOK);
              })
        .Then("Configuration", [](HWND dialog) {
            EXPECT_TRUE(DialogDriver::Ticked(dialog, 1011));
            EXPECT_EQ(Settings.PasswordOn, 1);
            DialogDriver::Command(dialog, IDOK);
        });
    EXPECT_EQ(Start(""), 0);
    ASSERT_TRUE(driver.Done());
    EXPECT_FALSE(tickedAfterCancel) << "cancelling leaves the box clear";
    EXPECT_EQ(Settings.PasswordOn, 1);
    EXPECT_EQ(std::string(Settings.Password), Scrambled("pw"));
    EXPECT_NE(ReadIni().find("PasswordOn = 1\r\n"), std::string::npos);
}

TEST_F(ConfigTest, UntickingPasswordOnKeepsThePassword) {
    WritePasswordSettings("kept");
    DialogDriver driver(host);
    driver.Then("Configuration", [&](HWND dialog) { driver.Press(dialog, 1011, VK_SPACE, ' '); })
        .Then("Configuration", [](HWND dialog) {
            EXPECT_EQ(Settings.PasswordOn, 0);
            DialogDriver::Command(dialog, IDOK);
        });
    EXPECT_EQ(Start(""), 0);
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(Settings.PasswordOn, 0);
    EXPECT_EQ(std::string(Settings.Password), Scrambled("kept"));
}

TEST_F(ConfigTest, CancelRestoresEverythingFromTheFile) {
    WriteProfile("tindo.ini", "[Main]\r\nAlarmHrs = 5\r\nPasswordOn = 0\r\nPassword = \r\n");
    std::string before = ReadIni();
    DialogDriver driver(host);
    driver.Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, 1009); })
        .Then("Change Password",
              [](HWND dialog) {
                  SetDlgItemText(dialog, 1010, "fresh");
                  SetDlgItemText(dialog, 1011, "fresh");
                  DialogDriver::Command(dialog, IDOK);
              })
        .Then("Configuration", [&](HWND dialog) {
            EXPECT_EQ(Settings.PasswordOn, 1);
            SetDlgItemText(dialog, 1002, "9");
            host.Key(Now() + 1, VK_ESCAPE);
        });
    EXPECT_EQ(Start(""), 0);
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(Settings.PasswordOn, 0);
    EXPECT_STREQ(Settings.Password, "");
    EXPECT_EQ(Settings.AlarmHrs, 5);
    EXPECT_EQ(ReadIni(), before) << "Cancel writes nothing";
}

struct LanguageCase {
    const char* language;
    int16_t index;
};

class LanguageTest : public ConfigTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, EveryLanguageShowsTheEnglishTemplate) {
    WriteProfile("tindo.ini", std::string("[Main]\r\nLanguage = ") + GetParam().language + "\r\n");
    DialogDriver driver(host);
    driver.Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, IDCANCEL); });
    EXPECT_EQ(Start(""), 0);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(Settings.LanguageIndex, GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::Values(LanguageCase{"eng", 0}, LanguageCase{"fra", 1},
                                                            LanguageCase{"deu", 2}, LanguageCase{"ita", 3},
                                                            LanguageCase{"esp", 4}, LanguageCase{"cym", 5}));

TEST_F(ConfigTest, EscInAboutDoesNothingAndOkClosesIt) {
    bool openAfterEsc = false;
    HWND about;
    DialogDriver driver(host);
    driver.Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, 1001); })
        .Then("About This Screen Saver",
              [&](HWND dialog) {
                  about = dialog;
                  host.Key(Now() + 1, VK_ESCAPE);
              })
        .Then("About This Screen Saver",
              [&](HWND dialog) {
                  openAfterEsc = dialog == about;
                  host.Key(Now() + 1, VK_RETURN, '\r');
              })
        .Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, IDCANCEL); });
    EXPECT_EQ(Start(""), 0);
    ASSERT_TRUE(driver.Done());
    EXPECT_TRUE(openAfterEsc);
}

}  // namespace
