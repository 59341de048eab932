/*
 * Opens the configuration dialog by starting the saver with an empty command line, works it as a
 * user would, and checks the record, tindo.ini and the windows. Any file a test needs is written
 * first and the steps are queued on a DialogDriver before Start, which returns once the dialog is
 * closed. A step waits for a dialog by its caption, so one that comes back after a box needs a
 * further step. Done() shows that the steps ran, without which their checks would be skipped
 * unseen. OK stores into record and file; Cancel reads the record back from the file.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "src/settings/config_dialog.h"
#include "src/settings/password.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "tests/portable.h"
#include "tests/shell/shell_fixture.h"
#include "win16/kernel/builtin.h"

namespace {

class ConfigTest : public ShellTest {
protected:
    // Binary mode keeps each CR LF as it is in the file, which the exact comparisons need. A file
    // that cannot be opened reads as an empty text.
    std::string ReadIni() {
        std::ifstream in(windowsDir + "/tindo.ini", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// The texts typed and the time stored. Reading skips blanks, takes a sign, and stops at the first
// character that is no digit, so " 7pm" is 7; a text without a number, such as "abc" or "-",
// counts as 0.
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
    // "13" and "75" make 855 minutes, less 720 is 135, or 2:15; "0" and "-5" make -5, plus 720 is
    // 715, or 11:55. Each number is first cut to 16 bits: 65537 becomes 1, so "-5" with it gives
    // 7:01, and 32768 becomes -32768, so "11" with it gives 4:52.
    EXPECT_EQ(Settings.AlarmHrs, c.storedHours);
    EXPECT_EQ(Settings.AlarmMins, c.storedMinutes);
    // The CR LF in the search ends the number, so a stored 1 is not found in a line that says 11.
    EXPECT_NE(ReadIni().find("AlarmHrs = " + std::to_string(c.storedHours) + "\r\n"), std::string::npos);
    EXPECT_NE(ReadIni().find("AlarmMins = " + std::to_string(c.storedMinutes) + "\r\n"), std::string::npos);
}

// What is stored is the time of day the alarm hand shows: minutes carried
// into the hours, both brought onto the 12-hour dial.
INSTANTIATE_TEST_SUITE_P(Texts, AlarmTextTest,
                         ::testing::Values(NumberCase{"7", "30", 7, 30}, NumberCase{"11", "59", 11, 59},
                                           NumberCase{"12", "0", 0, 0}, NumberCase{"13", "0", 1, 0},
                                           NumberCase{"7", "75", 8, 15}, NumberCase{"7", "60", 8, 0},
                                           NumberCase{"7", "90", 8, 30}, NumberCase{"11", "60", 0, 0},
                                           NumberCase{"7", "-5", 6, 55}, NumberCase{"-1", "0", 11, 0},
                                           NumberCase{"0", "-5", 11, 55}, NumberCase{"0", "-720", 0, 0},
                                           NumberCase{"13", "75", 2, 15}, NumberCase{"25", "-5", 0, 55},
                                           NumberCase{"-1", "+7", 11, 7}, NumberCase{" 7pm", "\t30min", 7, 30},
                                           NumberCase{"", "abc", 0, 0}, NumberCase{"abc", "-", 0, 0},
                                           NumberCase{"-5", "65537", 7, 1}, NumberCase{"11", "32768", 4, 52},
                                           NumberCase{"-32768", "-32768", 9, 52},
                                           NumberCase{"32767", "32767", 1, 7}));

TEST_F(ConfigTest, CheckBoxesShowAndStoreTheSwitches) {
    WriteProfile("tindo.ini",
                 "[Main]\r\nAlarmOn = 7\r\nMoveClock = 0\r\nSoundOff = 1\r\nKeysPermitted = 0\r\nPasswordOn = 0\r\n");
    DialogDriver driver(host);
    driver.Then("Configuration", [&](HWND dialog) {
        // The file's 7 shows as a tick, and OK stores the state of the box, so AlarmOn comes out
        // as 1 though nothing touched it.
        EXPECT_TRUE(DialogDriver::Ticked(dialog, 1004));
        EXPECT_FALSE(DialogDriver::Ticked(dialog, 1010));
        EXPECT_TRUE(DialogDriver::Ticked(dialog, 1008));
        EXPECT_FALSE(DialogDriver::Ticked(dialog, 1005));
        EXPECT_FALSE(DialogDriver::Ticked(dialog, 1011));
        // BM_SETCHECK changes the tick without sending a click. Box 1011 is left alone here, as a
        // click on it would open Change Password.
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
    // Starts as true so that the check after the run fails if the step that sets it never came.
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
                  // In this box 1010 and 1011 are the two password texts; in Configuration the
                  // same numbers are check boxes.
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
            // Clearing the box asks for nothing: the next step finds Configuration again, with the
            // switch already off in the record.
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
            // The confirmed box has already changed the record, so Cancel has more to undo than
            // the unsaved hours.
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
    const char* caption;  // ANSI, as the template holds it
    const char* cancel;
};

class LanguageTest : public ConfigTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, EachLanguageShowsItsOwnTemplate) {
    const LanguageCase& c = GetParam();
    WriteProfile("tindo.ini", std::string("[Main]\r\nLanguage = ") + c.language + "\r\nAlarmHrs = 7\r\n");
    std::string cancel;
    std::string hours;
    DialogDriver driver(host);
    // The step waits for the template's own caption, so a wrong template leaves it unrun and
    // Done() false. English and French share "Configuration"; the text of the Cancel button tells
    // those two apart.
    driver.Then(c.caption, [&](HWND dialog) {
        char text[64] = {};
        GetDlgItemText(dialog, IDCANCEL, text, sizeof text);
        cancel = text;
        GetDlgItemText(dialog, 1002, text, sizeof text);
        hours = text;
        host.Key(Now() + 1, VK_ESCAPE);
    });
    EXPECT_EQ(Start(""), 0);
    EXPECT_TRUE(driver.Done()) << "no dialog captioned " << c.caption;
    EXPECT_EQ(Settings.LanguageIndex, c.index);
    EXPECT_EQ(cancel, c.cancel);
    EXPECT_EQ(hours, "7") << "the one procedure serves every template";
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest,
                         ::testing::Values(LanguageCase{"eng", 0, "Configuration", "Cancel"},
                                           LanguageCase{"fra", 1, "Configuration", "Annuler"},
                                           LanguageCase{"deu", 2, "Einstellungen", "Abbrechen"},
                                           LanguageCase{"ita", 3, "Configurazione", "Annulla"},
                                           LanguageCase{"esp", 4, "Configuraci\xF3n", "Cancelar"},
                                           LanguageCase{"cym", 5, "Gosodiadau", "Canslo"}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST_F(ConfigTest, WithoutAnySettingTheLocaleChoosesTheLanguage) {
    // No tindo.ini is written, so the language comes from here: de_DE leads to "deu" and the
    // German caption.
    setenv("LANG", "de_DE.UTF-8", 1);
    DialogDriver driver(host);
    driver.Then("Einstellungen", [](HWND dialog) { DialogDriver::Command(dialog, IDCANCEL); });
    EXPECT_EQ(Start(""), 0);
    EXPECT_TRUE(driver.Done());
    EXPECT_STREQ(Settings.Language, "deu");
}

TEST_F(ConfigTest, ALanguageWithoutItsTemplateGetsTheEnglishOne) {
    UnregisterResources(RT_DIALOG, "AppConfigIt");
    WriteProfile("tindo.ini", "[Main]\r\nLanguage = ita\r\n");
    DialogDriver driver(host);
    driver.Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, IDCANCEL); });
    EXPECT_EQ(Start(""), 0);
    EXPECT_TRUE(driver.Done());
    // The fallback is for the template alone: the index stays at 3, Italian, and is not set to 0.
    EXPECT_EQ(Settings.LanguageIndex, 3);
}

TEST_F(ConfigTest, ADialogThatCannotBeShownIsNotTriedAgainInEnglish) {
    WriteProfile("tindo.ini", "[Main]\r\nLanguage = deu\r\n");
    host.SetConnectFails(true);
    EXPECT_EQ(Start(""), 0);
    // A second try with the English template would ask for the display again and make this 2.
    EXPECT_EQ(host.ConnectCalls(), 1) << "one dialog asked for the display, once";
}

TEST_F(ConfigTest, OkWritesExactlyTheFourteenLines) {
    WriteProfile("tindo.ini",
                 "[Main]\r\nInstallDir = d:\\clock\r\nLanguage = esp\r\nExtra = gone\r\nFrequencyTest = 99\r\n"
                 "[Other]\r\nKey = gone too\r\n");
    DialogDriver driver(host);
    driver.Then("Configuraci\xF3n", [](HWND dialog) {
        SetDlgItemText(dialog, 1002, "10");
        SetDlgItemText(dialog, 1003, "5");
        SendDlgItemMessage(dialog, 1004, BM_SETCHECK, 1, 0);
        SendDlgItemMessage(dialog, 1008, BM_SETCHECK, 1, 0);
        DialogDriver::Command(dialog, IDOK);
    });
    EXPECT_EQ(Start(""), 0);
    ASSERT_TRUE(driver.Done());
    // InstallDir and FrequencyTest, which the step leaves alone, come through as read; the Extra
    // entry and the [Other] section are dropped. Sound was not in the file and is written as 1,
    // while the other entries neither read nor set come out as 0 or empty.
    EXPECT_EQ(ReadIni(),
              "[Main]\r\nInstallDir = d:\\clock\r\nLanguage = esp\r\nSound = 1\r\nFrequencyTest = 99\r\n"
              "DebugFlag = 0\r\nPasswordOn = 0\r\nPassword = \r\nAlarmHrs = 10\r\nAlarmMins = 5\r\n"
              "AlarmOn = 1\r\nMoveClock = 0\r\nSoundOff = 1\r\nKeysPermitted = 0\r\n");
}

TEST_F(ConfigTest, TheDesktopsCloseButtonIsCancel) {
    WriteProfile("tindo.ini", "[Main]\r\nAlarmHrs = 5\r\nPasswordOn = 0\r\nPassword = \r\n");
    const std::string before = ReadIni();
    DialogDriver driver(host);
    driver.Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, 1009); })
        .Then("Change Password",
              [&](HWND dialog) {
                  SetDlgItemText(dialog, 1010, "fresh");
                  SetDlgItemText(dialog, 1011, "fresh");
                  // Its owner is disabled under it: the close button waits for the box.
                  host.AskToCloseAt(Now() + 1);
                  // Enter comes 19 ms after the close request and confirms the box, which proves
                  // that the request did not shut it.
                  host.Key(Now() + 20, VK_RETURN, '\r');
              })
        .Then("Configuration", [&](HWND dialog) {
            EXPECT_EQ(Settings.PasswordOn, 1) << "the box was confirmed, not closed";
            SetDlgItemText(dialog, 1002, "9");
            // With no box open the same request now reaches Configuration itself and acts as
            // Cancel, so the 9 is lost.
            host.AskToCloseAt(Now() + 1);
        });
    EXPECT_EQ(Start(""), 0);
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(Settings.AlarmHrs, 5);
    EXPECT_EQ(Settings.PasswordOn, 0);
    EXPECT_STREQ(Settings.Password, "");
    EXPECT_EQ(ReadIni(), before) << "closing writes nothing";
}

// windowManager says what the host offers and ownCaption what follows from it: with a window
// manager the dialog has no frame of its own, without one it draws its title bar itself.
struct FrameCase {
    bool windowManager;
    bool ownCaption;
};

class FrameTest : public ConfigTest, public ::testing::WithParamInterface<FrameCase> {
protected:
    // What the window has above and around its client area, in height.
    static int NonClientHeight(HWND window) {
        RECT outer, client;
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        return (outer.bottom - outer.top) - client.bottom;
    }
};

TEST_P(FrameTest, OneTitleBarWhateverFramesTheWindow) {
    host.SetWindowManager(GetParam().windowManager);
    int captionHeight = -1;
    int aboutCaptionHeight = -1;
    uint32_t top = 0;
    DialogDriver driver(host);
    driver
        .Then("Configuration",
              [&](HWND dialog) {
                  captionHeight = NonClientHeight(dialog);
                  RECT outer;
                  GetWindowRect(dialog, &outer);
                  // The host's surface is as large as the whole window, frame and caption
                  // included, and not just its client area.
                  EXPECT_EQ(host.Surfaces().at(0).width, outer.right - outer.left);
                  EXPECT_EQ(host.Surfaces().at(0).height, outer.bottom - outer.top);
                  // Row 8 lies inside a caption that the dialog draws itself: below 4 pixels of
                  // edge come 19 of title bar, rows 4 to 22. Without that caption the same row is
                  // already client area.
                  top = host.Pixel(host.Surfaces().at(0).width / 2, 8);
                  DialogDriver::Command(dialog, 1001);
              })
        .Then("About This Screen Saver",
              [&](HWND dialog) {
                  aboutCaptionHeight = NonClientHeight(dialog);
                  DialogDriver::Command(dialog, IDOK);
              })
        .Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, IDCANCEL); });
    EXPECT_EQ(Start(""), 0);
    ASSERT_TRUE(driver.Done());
    if (GetParam().ownCaption) {
        EXPECT_EQ(captionHeight, 2 * 4 + 19);
        EXPECT_EQ(top, 0x000080u) << "the active caption";
    } else {
        EXPECT_EQ(captionHeight, 0);
        EXPECT_EQ(top, 0xFFFFFFu) << "the dialog's client area";
    }
    // 4 pixels of edge above and below and 19 of title bar make 27. This holds under either host,
    // so of these two windows it is just Configuration that gives up its frame.
    EXPECT_EQ(aboutCaptionHeight, 2 * 4 + 19) << "the About box keeps its caption";
}

INSTANTIATE_TEST_SUITE_P(Hosts, FrameTest, ::testing::Values(FrameCase{false, true}, FrameCase{true, false}),
                         [](const auto& info) {
                             return std::string(info.param.windowManager ? "WindowManager" : "NoWindowManager");
                         });

TEST_F(ConfigTest, EscInAboutDoesNothingAndOkClosesIt) {
    bool openAfterEsc = false;
    HWND about;
    DialogDriver driver(host);
    driver.Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, 1001); })
        .Then("About This Screen Saver",
              [&](HWND dialog) {
                  // Keeps the window, so that the next step can tell the same box from a new one
                  // of the same caption.
                  about = dialog;
                  host.Key(Now() + 1, VK_ESCAPE);
              })
        .Then("About This Screen Saver",
              [&](HWND dialog) {
                  // If Esc had closed the box, Configuration would be next and this step would not
                  // run, leaving the flag false.
                  openAfterEsc = dialog == about;
                  host.Key(Now() + 1, VK_RETURN, '\r');
              })
        .Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, IDCANCEL); });
    EXPECT_EQ(Start(""), 0);
    ASSERT_TRUE(driver.Done());
    EXPECT_TRUE(openAfterEsc);
}

}  // namespace
