/*
 * Checks the password from its scrambled form up to the dialogs that set it and ask for it. The
 * early cases compare ScramblePassword, reached through the fixture's Scrambled, with a second
 * computation written here. Cases that ask for a password go through tindo.ini: the file is
 * written by the fixture or saved by the configuration dialog, StartUp reads it, and CheckPassword
 * is judged by its answer. The typed answer must be queued on the host before CheckPassword is
 * called, because the call returns only once the prompt has ended.
 */
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "src/diag/diag.h"
#include "src/settings/password.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "src/shell/testing.h"
#include "tests/shell/shell_fixture.h"

namespace {

class PasswordTest : public ShellTest {};

TEST_F(PasswordTest, FifteenCharactersScrambleToThirtyInTheirRanges) {
    std::string scrambled = Scrambled("Abc9 xyz~!QWERT");
    ASSERT_EQ(scrambled.size(), 30u);
    for (size_t i = 0; i < scrambled.size(); i += 2) {
        // Each character becomes a pair: the first of the two is one of sixteen letters from the
        // low four bits, the second one of eight, since ASCII text and an ASCII key leave the top
        // bit of the XOR clear.
        EXPECT_GE(scrambled[i], 'd');
        EXPECT_LE(scrambled[i], 's');
        EXPECT_GE(scrambled[i + 1], 'h');
        EXPECT_LE(scrambled[i + 1], 'o');
    }
}

TEST_F(PasswordTest, EmptyScramblesToEmptyAndLongerTextsAreCutToFifteen) {
    EXPECT_EQ(Scrambled(""), "");
    // Scrambling happens in place and doubles the length, so the buffer must hold 31 bytes for
    // fifteen characters and the terminator, however long the text was.
    char longText[64] = "abcdefghijklmnopqrstuvwxyz";
    ScramblePassword(longText);
    EXPECT_EQ(std::strlen(longText), 30u);
    EXPECT_EQ(std::string(longText), Scrambled("abcdefghijklmno"));
}

// Each character is XORed with the key character at its place; the low four
// bits then give "d" to "s" and the high four bits "h" to "o".
std::string ScrambledWithKey(const std::string& plain, const std::string& key) {
    // The key must be at least as long as the text, since it is indexed without wrapping round.
    std::string out;
    for (size_t i = 0; i < plain.size(); ++i) {
        unsigned x = unsigned(static_cast<unsigned char>(plain[i]) ^ static_cast<unsigned char>(key[i]));
        out += char((x & 15) + 100);
        // The shift is made on a signed byte. 0x20 gives 2 and so "j", but 0xA8 gives -6 and so
        // "b": an XOR with its top bit set lands on 96 to 103, below "h".
        out += char((int8_t(x) >> 4) + 104);
    }
    return out;
}

TEST_F(PasswordTest, TheKeyComesFromStringTwentyTwentyNineUnlessWinIniSetsOne) {
    char builtIn[128] = {};
    ASSERT_EQ(LoadString(Instance, 2029, builtIn, sizeof builtIn), 59);
    EXPECT_EQ(Scrambled("Open Sesame"), ScrambledWithKey("Open Sesame", builtIn));

    WriteProfile("win.ini", "[Tindo]\r\nScrambleKey=ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n");
    // No start-up lies between writing the entry and this call, so the key has to be looked up
    // when scrambling, not once at the start.
    EXPECT_EQ(Scrambled("Open Sesame"), ScrambledWithKey("Open Sesame", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    // A character equal to its key character gives "dh" and does not end the text.
    EXPECT_EQ(Scrambled("AbC"), "dhdjdh");
}

TEST_F(PasswordTest, CaseMatters) {
    EXPECT_NE(Scrambled("Secret"), Scrambled("secret"));
    EXPECT_EQ(Scrambled("secret"), Scrambled("secret"));
}

TEST_F(PasswordTest, CharactersAboveAsciiGiveOddCodesBelowH) {
    std::string scrambled = Scrambled("\xE9\xFF");
    ASSERT_EQ(scrambled.size(), 4u);
    for (size_t i = 1; i < scrambled.size(); i += 2) {
        // The key is ASCII, so the top bit of 0xE9 and 0xFF survives the XOR and the high half
        // counts as -8 to -1 from 104.
        EXPECT_GE(scrambled[i], 96);
        EXPECT_LE(scrambled[i], 103);
    }
}

TEST_F(PasswordTest, PasswordOffPassesWithoutPrompt) {
    Settings.PasswordOn = 0;
    uint32_t before = Now();
    EXPECT_EQ(CheckPassword(HWND()), 1);
    // Virtual time stands still, which shows that no prompt waited for input.
    EXPECT_EQ(Now(), before);
}

struct PromptCase {
    const char* set;
    const char* typed;
    bool match;
};

class PromptTest : public PasswordTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(PromptTest, TypedTextMatchesOnlyTheStoredPassword) {
    WritePasswordSettings(GetParam().set);
    ASSERT_EQ(Start("/s"), 1);
    AnswerPrompt(GetParam().typed);
    EXPECT_EQ(CheckPassword(HWND()), GetParam().match ? 1 : 0);
}

// Only fifteen characters count on either side, so the trailing "XYZ" does no harm while fourteen
// of the fifteen fail. An empty stored password is matched by an empty answer even though the
// password is switched on.
INSTANTIATE_TEST_SUITE_P(
    Passwords, PromptTest,
    ::testing::Values(PromptCase{"secret", "secret", true}, PromptCase{"secret", "Secret", false},
                      PromptCase{"secret", "secre", false}, PromptCase{"secret", "", false},
                      PromptCase{"", "", true}, PromptCase{"abcdefghijklmno", "abcdefghijklmnoXYZ", true},
                      PromptCase{"abcdefghijklmno", "abcdefghijklmn", false}));

// Sets the password through the Change Password dialog from the configuration
// dialog, as a user would, then types it at the prompt.
TEST_F(PasswordTest, TwentyTypedCharactersMatchTwentySetOnes) {
    const char* twenty = "abcdefghij0123456789";
    DialogDriver driver(host);
    // "Configuration" is a step twice because that dialog becomes active again once Change
    // Password has closed; only then can OK save the settings.
    driver.Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, 1009); })
        .Then("Change Password",
              [&](HWND dialog) {
                  SetDlgItemText(dialog, 1010, twenty);
                  SetDlgItemText(dialog, 1011, twenty);
                  DialogDriver::Command(dialog, IDOK);
              })
        .Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, IDOK); });
    // The driver must have its steps before this call, which stays inside the dialog until the
    // last step closes it.
    EXPECT_EQ(Start(""), 0);
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(Settings.PasswordOn, 1);
    EXPECT_EQ(std::strlen(Settings.Password), 30u);

    // Forgets the values in memory, so the saver start below can know the password only from the
    // file that the dialog saved.
    ResetShellValues();
    ASSERT_EQ(Start("/s"), 1);
    AnswerPrompt(twenty);
    EXPECT_EQ(CheckPassword(HWND()), 1);
}

struct ChangeCase {
    const char* fresh;
    const char* verify;
    int16_t button;
    // True where OK is refused because the two texts differ; the test then has to cancel the
    // dialog itself.
    bool staysOpen;
    int16_t passwordOn;
    const char* stored;  // plain text of the stored password, or null for the earlier one
};

class ChangePasswordTest : public PasswordTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangePasswordTest, OutcomeOfTheDialog) {
    const ChangeCase& c = GetParam();
    WritePasswordSettings("earlier");
    bool stayedOpen = false;
    DialogDriver driver(host);
    driver.Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, 1009); })
        .Then("Change Password",
              [&](HWND dialog) {
                  SetDlgItemText(dialog, 1010, c.fresh);
                  SetDlgItemText(dialog, 1011, c.verify);
                  DialogDriver::Command(dialog, c.button);
                  if (c.staysOpen) {
                      // Looked at before the Cancel below, while a refused dialog should still
                      // exist with the focus back on the first text.
                      stayedOpen = IsWindow(dialog) && GetFocus() == GetDlgItem(dialog, 1010);
                      DialogDriver::Command(dialog, IDCANCEL);
                  }
              })
        .Then("Configuration", [&](HWND dialog) {
            // Control 1011 is a tick box in this dialog, though the same number is the second text
            // in Change Password.
            EXPECT_EQ(DialogDriver::Ticked(dialog, 1011), Settings.PasswordOn != 0);
            DialogDriver::Command(dialog, IDOK);
        });
    EXPECT_EQ(Start("/c"), 0);
    ASSERT_TRUE(driver.Done());
    EXPECT_EQ(stayedOpen, c.staysOpen);
    EXPECT_EQ(Settings.PasswordOn, c.passwordOn);
    EXPECT_EQ(std::string(Settings.Password), Scrambled(c.stored ? c.stored : "earlier"));
}

// An empty first text switches the password off and stores an empty one, whatever the second text
// says. Differing case counts as a mismatch; once cancelled, it leaves the password off with the
// earlier text still stored, like a plain Cancel.
INSTANTIATE_TEST_SUITE_P(Changes, ChangePasswordTest,
                         ::testing::Values(ChangeCase{"newpass", "newpass", IDOK, false, 1, "newpass"},
                                           ChangeCase{"", "", IDOK, false, 0, ""},
                                           ChangeCase{"", "other", IDOK, false, 0, ""},
                                           ChangeCase{"newpass", "NewPass", IDOK, true, 0, nullptr},
                                           ChangeCase{"newpass", "newpass", IDCANCEL, false, 0, nullptr}));

// Cancel switches the password off but keeps it stored, so switching it back
// on in the settings file makes the same password open the saver again.
TEST_F(PasswordTest, ACancelledChangeKeepsThePasswordForTheFileToSwitchBackOn) {
    WritePasswordSettings("earlier");
    DialogDriver driver(host);
    driver.Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, 1009); })
        .Then("Change Password", [](HWND dialog) { DialogDriver::Command(dialog, IDCANCEL); })
        .Then("Configuration", [](HWND dialog) { DialogDriver::Command(dialog, IDOK); });
    EXPECT_EQ(Start("/c"), 0);
    ASSERT_TRUE(driver.Done());
    std::ifstream saved(windowsDir + "/tindo.ini", std::ios::binary);
    std::string file((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    const std::string switchedOff = "PasswordOn = 0\r\n";
    size_t at = file.find(switchedOff);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(file.find("Password = " + Scrambled("earlier") + "\r\n"), std::string::npos);
    // Only this one line is changed, so the scrambled password read back below is exactly what the
    // saver wrote.
    WriteProfile("tindo.ini", file.replace(at, switchedOff.size(), "PasswordOn = 1\r\n"));

    ResetShellValues();
    ASSERT_EQ(Start("/s"), 1);
    AnswerPrompt("earlier");
    EXPECT_EQ(CheckPassword(HWND()), 1);
}

}  // namespace
