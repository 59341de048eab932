#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "src/entry/own_options.h"
#include "tests/case_name.h"

namespace {

struct Case {
    std::vector<const char*> words;  // after the program's name
    const char* unknown;             // null: every word is the program's own or no long option
};

// The words as typed, so that a failing case names itself.
void PrintTo(const Case& c, std::ostream* os) {
    *os << "tindo";
    for (const char* word : c.words) {
        *os << ' ' << word;
    }
}

class OwnOptionsTest : public ::testing::TestWithParam<Case> {};

TEST_P(OwnOptionsTest, FindsTheFirstLongOptionThatIsNotTheProgramsOwn) {
    const Case& c = GetParam();
    std::vector<const char*> argv{"tindo"};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    const char* found = UnknownLongOption(static_cast<int>(argv.size()), argv.data());
    if (!c.unknown) {
        EXPECT_EQ(found, nullptr) << found;
        return;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found, c.unknown);
}

INSTANTIATE_TEST_SUITE_P(
    Words, OwnOptionsTest,
    ::testing::Values(
        // The desktop's command line keeps its rule: only the second
        // character counts, so one dash and any word after it are a mode.
        Case{{}, nullptr}, Case{{"/s"}, nullptr}, Case{{"-s"}, nullptr}, Case{{"-hlep"}, nullptr},
        Case{{"/c", "extra"}, nullptr}, Case{{"-"}, nullptr},
        // The program's own options, with their values.
        Case{{"--help"}, nullptr}, Case{{"--version"}, nullptr}, Case{{"--root"}, nullptr},
        Case{{"-root"}, nullptr}, Case{{"--write-pictures", "--pictures"}, nullptr},
        Case{{"--window-id", "0x400008"}, nullptr}, Case{{"-window-id", "--7"}, nullptr},
        // Anything else with two dashes is a mistake, wherever it stands.
        Case{{"--hlep"}, "--hlep"}, Case{{"--"}, "--"}, Case{{"--s"}, "--s"}, Case{{"--HELP"}, "--HELP"},
        Case{{"--help=all"}, "--help=all"}, Case{{"/s", "--debug"}, "--debug"},
        Case{{"--write-pictures", "dir", "--force"}, "--force"}, Case{{"--hlep", "--nope"}, "--hlep"}),
    [](const auto& info) {
        std::string words = info.param.words.empty() ? "no words" : "";
        for (const char* word : info.param.words) words += SpeltWord(word) + " ";
        return CaseName(words);
    });

}  // namespace
