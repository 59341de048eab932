/*
 * Feeds command lines to ReadSaverCommandLine and compares the command, the window number and the
 * flag for a bad number. The rows fix that the letter counts in either case, after a slash or a
 * dash, and that the number may follow a colon, a blank or a tab.
 */
#include <gtest/gtest.h>

#include "src/entry/saver_command.h"

namespace {

struct Case {
    const char* commandLine;
    SaverCommand command;
    uint64_t window;
    // Set when something stands in the number's place but is not a decimal number that fits 64
    // bits; window is then 0. A missing number is no error: "/p" gives 0 and false, "/p -5" gives
    // 0 and true.
    bool windowBad;
};

class SaverCommandTest : public ::testing::TestWithParam<Case> {};

TEST_P(SaverCommandTest, ReadsTheScreenSaverProtocol) {
    const Case& c = GetParam();
    SaverCommandLine line = ReadSaverCommandLine(c.commandLine);
    // The rows have no name generator and are told apart by index alone, so each check prints the
    // command line.
    EXPECT_EQ(line.command, c.command) << c.commandLine;
    EXPECT_EQ(line.window, c.window) << c.commandLine;
    EXPECT_EQ(line.windowBad, c.windowBad) << c.commandLine;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SaverCommandTest,
    ::testing::Values(
        Case{"", SaverCommand::Configure, 0, false},
        Case{nullptr, SaverCommand::Configure, 0, false},
        Case{"/s", SaverCommand::Run, 0, false},
        Case{"-S", SaverCommand::Run, 0, false},
        Case{"  /s", SaverCommand::Run, 0, false},
        Case{"/D", SaverCommand::DebugRun, 0, false},
        Case{"/c", SaverCommand::Configure, 0, false},
        Case{"/C:132456", SaverCommand::Configure, 132456, false},
        Case{"-c 77", SaverCommand::Configure, 77, false},
        Case{"/p 65822", SaverCommand::Preview, 65822, false},
        Case{"/P:65822", SaverCommand::Preview, 65822, false},
        Case{"-p\t12", SaverCommand::Preview, 12, false},
        Case{"/a 4242", SaverCommand::ChangePassword, 4242, false},
        Case{"/A:0", SaverCommand::ChangePassword, 0, false},
        // The largest handle a 64-bit system can give, and one past it.
        Case{"/p 18446744073709551615", SaverCommand::Preview, UINT64_MAX, false},
        Case{"/p 18446744073709551616", SaverCommand::Preview, 0, true},
        Case{"/p", SaverCommand::Preview, 0, false},
        Case{"/p -5", SaverCommand::Preview, 0, true},
        Case{"/p 0x1F", SaverCommand::Preview, 0, true},
        Case{"/p 12abc", SaverCommand::Preview, 0, true},
        // Anything else opens the settings, as nothing does.
        Case{"/x", SaverCommand::Configure, 0, false},
        Case{"s", SaverCommand::Configure, 0, false},
        Case{"/", SaverCommand::Configure, 0, false}));

}  // namespace
