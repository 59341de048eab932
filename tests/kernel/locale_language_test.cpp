// WIN.INI's [Intl] sLanguage: the file's entry when it has one, else the
// language of the user's locale, else the caller's default.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "tests/case_name.h"
#include "tests/kernel/scratch.h"
#include "tests/portable.h"
#include "win16/windows.h"

namespace {

// A null member unsets its variable and "" sets it to an empty text. An expected "dft" is the
// default Language passes in, so it means that no language came from the locale.
struct LocaleCase {
    const char* lcAll;  // null: unset
    const char* lcMessages;
    const char* lang;
    const char* expected;
};

// The environment belongs to the whole process, so a variable a row leaves out must be removed, or
// the machine's own setting would decide the result.
void SetOrUnset(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

class LocaleLanguageTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override {
        // The scratch directory starts empty, so until a test writes win.ini there is no entry to
        // find.
        setenv("TINDO_WINDIR", windir.path().c_str(), 1);
        const LocaleCase& c = GetParam();
        SetOrUnset("LC_ALL", c.lcAll);
        SetOrUnset("LC_MESSAGES", c.lcMessages);
        SetOrUnset("LANG", c.lang);
    }
    void TearDown() override { UseTheCLocale(); }
    // size may not exceed the 32 bytes of buffer. The returned length leaves out the closing zero,
    // hence the comparison with the string's size.
    std::string Language(int16_t size = 32) {
        char buffer[32];
        const int16_t length = GetProfileString("Intl", "sLanguage", "dft", buffer, size);
        EXPECT_EQ(length, static_cast<int16_t>(std::string(buffer).size()));
        return buffer;
    }
    ScratchDir windir;
};

TEST_P(LocaleLanguageTest, WithoutAnEntryTheLocaleSpeaks) {
    EXPECT_EQ(Language(), GetParam().expected);
}

// Runs over the same rows, so a locale that yields a language and one that yields none both give
// way to the file. The second write replaces the first, so the second read must see the new
// content.
TEST_P(LocaleLanguageTest, AnEntryInWinIniAlwaysWins) {
    WriteWholeFile(windir / "win.ini", "[intl]\r\nSLANGUAGE=ita\r\n");
    EXPECT_EQ(Language(), "ita");
    WriteWholeFile(windir / "win.ini", "[Intl]\r\nsLanguage=\r\n");
    EXPECT_EQ(Language(), "") << "an empty entry is an entry";
}

// The last four rows fix the order LC_ALL, LC_MESSAGES, LANG. Empty variables are passed over, but
// "C" in LC_ALL ends the search: LANG's de_DE then gives "dft", not "deu". The dea_DE row catches
// a match on the first two letters alone, which would take it for German.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLanguageTest,
    ::testing::Values(LocaleCase{nullptr, nullptr, "en_GB.UTF-8", "eng"},
                      LocaleCase{nullptr, nullptr, "fr_FR.UTF-8", "fra"},
                      LocaleCase{nullptr, nullptr, "de_DE.UTF-8", "deu"},
                      LocaleCase{nullptr, nullptr, "it_IT", "ita"},
                      LocaleCase{nullptr, nullptr, "es_ES@euro", "esp"},
                      LocaleCase{nullptr, nullptr, "cy_GB.UTF-8", "cym"},
                      LocaleCase{nullptr, nullptr, "de", "deu"},
                      LocaleCase{nullptr, nullptr, "nl_NL.UTF-8", "dft"},
                      LocaleCase{nullptr, nullptr, "C.UTF-8", "dft"},
                      LocaleCase{nullptr, nullptr, "POSIX", "dft"},
                      LocaleCase{nullptr, nullptr, "ca_ES.UTF-8", "dft"},
                      LocaleCase{nullptr, nullptr, "dea_DE", "dft"},
                      LocaleCase{nullptr, nullptr, nullptr, "dft"},
                      LocaleCase{"fr_CA.UTF-8", "de_DE.UTF-8", "it_IT.UTF-8", "fra"},
                      LocaleCase{nullptr, "de_DE.UTF-8", "it_IT.UTF-8", "deu"},
                      LocaleCase{"", "", "es_MX.UTF-8", "esp"},
                      LocaleCase{"C", nullptr, "de_DE.UTF-8", "dft"}),
    [](const auto& info) {
        std::string set;
        auto add = [&set](const char* variable, const char* value) {
            // An empty value is spelled out as "empty", so a row that sets a variable to "" gets a
            // name apart from one that leaves it unset.
            if (value) set += std::string(variable) + " " + (*value ? value : "empty") + " ";
        };
        add("LC_ALL", info.param.lcAll);
        add("LC_MESSAGES", info.param.lcMessages);
        add("LANG", info.param.lang);
        return CaseName(set.empty() ? "none set" : set);
    });

TEST(LocaleLanguage, OtherEntriesAndFilesKeepTheirDefaults) {
    ScratchDir windir;
    setenv("TINDO_WINDIR", windir.path().c_str(), 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    char buffer[32];
    // The locale stands in for sLanguage of WIN.INI alone: another key, or the same key in another
    // file, gives the caller's default.
    GetProfileString("Intl", "sCountry", "dft", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "dft");
    GetPrivateProfileString("Intl", "sLanguage", "dft", buffer, sizeof buffer, "tindo.ini");
    EXPECT_STREQ(buffer, "dft");
    // A size of 3 holds two characters and the zero, so "deu" becomes "de".
    GetProfileString("Intl", "sLanguage", "dft", buffer, 3);
    EXPECT_STREQ(buffer, "de") << "cut to the buffer like any text";
    // There is no fixture here to do this in a TearDown.
    UseTheCLocale();
}

}  // namespace
