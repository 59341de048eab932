/*
 * Runs FindFrameworkWindow over a table of command words, each row paired with a value for
 * XSCREENSAVER_WINDOW, and checks the window or the error that comes back. The test body puts a
 * program name in front of the row's words and passes the variable's value as an argument, so the
 * real environment plays no part. The lambda after the table builds each test's name from the same
 * row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/entry/framework_window.h"
#include "tests/case_name.h"

namespace {

struct Case {
    std::vector<const char*> words;  // after the program's name
    const char* xscreensaverWindow;  // null: not set
    bool given;
    unsigned long id;
    const char* errorStart;          // null: no error
};

class FrameworkWindowTest : public ::testing::TestWithParam<Case> {};

TEST_P(FrameworkWindowTest, ReadsTheWordsAndTheEnvironment) {
    const Case& c = GetParam();
    std::vector<const char*> argv{"tindo"};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    FrameworkWindow found = FindFrameworkWindow(static_cast<int>(argv.size()), argv.data(), c.xscreensaverWindow);
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // when the message begins with errorStart and npos otherwise; the rest of the message is free
    // to change.
    if (c.errorStart) {
        EXPECT_EQ(found.error.rfind(c.errorStart, 0), 0u) << found.error;
        // A row that expects an error ends here, so its given and id are never compared.
        return;
    }
    EXPECT_EQ(found.error, "");
    EXPECT_EQ(found.given, c.given);
    EXPECT_EQ(found.id, c.id);
}

INSTANTIATE_TEST_SUITE_P(
    Words, FrameworkWindowTest,
    ::testing::Values(
        // The desktop's own modes leave the window alone.
        Case{{"/s"}, "0x400008", false, 0, nullptr},
        Case{{}, nullptr, false, 0, nullptr},
        Case{{"/c"}, nullptr, false, 0, nullptr},
        // -root: XScreenSaver's window, else the root (0).
        Case{{"-root"}, "0x400008", true, 0x400008, nullptr},
        Case{{"--root"}, "4194312", true, 4194312, nullptr},
        Case{{"-root"}, nullptr, true, 0, nullptr},
        Case{{"-root"}, "", true, 0, nullptr},
        // -window-id in decimal or hexadecimal, with one dash or two.
        Case{{"-window-id", "0x2A00003"}, nullptr, true, 0x2A00003, nullptr},
        Case{{"--window-id", "44040195"}, nullptr, true, 44040195, nullptr},
        Case{{"-window-id", "0xabcDEF"}, "0x400008", true, 0xABCDEF, nullptr},
        // What cannot be a window says so instead of drawing somewhere else.
        Case{{"-window-id"}, nullptr, true, 0, "-window-id needs a window id"},
        Case{{"-window-id", "0x"}, nullptr, true, 0, "-window-id: not a window id: 0x"},
        Case{{"-window-id", "0"}, nullptr, true, 0, "-window-id: not a window id: 0"},
        Case{{"-window-id", "12ab"}, nullptr, true, 0, "-window-id: not a window id: 12ab"},
        Case{{"-window-id", "-5"}, nullptr, true, 0, "-window-id: not a window id: -5"},
        Case{{"-window-id", "0x100000000"}, nullptr, true, 0, "-window-id: not a window id: 0x100000000"},
        Case{{"-root"}, "window", true, 0, "XSCREENSAVER_WINDOW is not a window id: window"}),
    [](const auto& info) {
        std::string words = info.param.words.empty() ? "no words" : "";
        for (const char* word : info.param.words) words += SpeltWord(word) + " ";
        // Null adds nothing and an empty value adds "empty", which keeps the two -root rows with
        // null and "" apart; gtest needs a different name for each row.
        if (info.param.xscreensaverWindow) {
            words += std::string("XSCREENSAVER_WINDOW ") +
                     (*info.param.xscreensaverWindow ? info.param.xscreensaverWindow : "empty");
        }
        return CaseName(words);
    });

}  // namespace
