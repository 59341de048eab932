/*
 * Checks where trace text goes and how it looks there: on the debug output, read here from stderr,
 * and in debug.log in the current directory. Each test runs inside its own scratch directory, with
 * both switches on and LogCreated at 0, as in a run that has logged nothing yet. LogCreated then
 * decides whether a log line starts the file anew or needs it to exist. Failures to open the log
 * show up as recorded message boxes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "src/diag/diag.h"
#include "src/settings/settings.h"
#include "tests/case_name.h"
#include "tests/diag/recorded_boxes.h"
#include "tests/kernel/scratch.h"
#include "tests/portable.h"

namespace {

class TraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        Settings.DebugFlag = 1;
        LogToFile = 1;
        LogCreated = 0;
        RecordedBoxes().clear();
    }
    // Goes back before the fixture's members, dir among them, are destroyed, so the scratch
    // directory is no longer the current one by then.
    void TearDown() override { std::filesystem::current_path(previous); }
    std::string Log() { return ReadWholeFile(dir / "debug.log"); }
    bool LogExists() { return std::filesystem::exists(dir / "debug.log"); }

    ScratchDir dir;
    std::filesystem::path previous;
};

// DebugFlag governs both outputs: with it at 0, logToFile at 1 still produces no file. With it at
// 1, logToFile adds the file to the debug output.
struct SwitchCase {
    WORD debugFlag;
    WORD logToFile;
    const char* debugOutput;
    bool logged;
};

class TraceSwitchTest : public TraceTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TraceSwitchTest, GoesWhereTheSwitchesSay) {
    const SwitchCase& c = GetParam();
    Settings.DebugFlag = c.debugFlag;
    LogToFile = c.logToFile;
    testing::internal::CaptureStderr();
    Trace("PASSWORD OK\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.debugOutput);
    EXPECT_EQ(LogExists(), c.logged);
    if (c.logged) {
        EXPECT_EQ(Log(), "?\?\?!0 : PASSWORD OK\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, TraceSwitchTest,
                         ::testing::Values(SwitchCase{0, 0, "", false}, SwitchCase{0, 1, "", false},
                                           SwitchCase{1, 0, "PASSWORD OK\n", false},
                                           SwitchCase{1, 1, "PASSWORD OK\n", true}),
                         [](const auto& info) {
                             return CaseName(std::string(info.param.debugFlag ? "trace" : "no trace") +
                                             (info.param.logToFile ? " log" : " no log"));
                         });

TEST_F(TraceTest, FormatsLikePrintf) {
    testing::internal::CaptureStderr();
    Trace("Showing sprite at %d,%d\n", int16_t(-3), int16_t(40));
    Trace("cannot open sprite bitmap %s\n", "clock.bmp");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Showing sprite at -3,40\ncannot open sprite bitmap clock.bmp\n");
    EXPECT_EQ(Log(), "?\?\?!0 : Showing sprite at -3,40\r\n?\?\?!0 : cannot open sprite bitmap clock.bmp\r\n");
}

TEST_F(TraceTest, FirstLineOfARunEmptiesTheLogAndLaterLinesAppend) {
    // The old content must vanish with the first line, while the second must not wipe the first.
    // LogCreated going from 0 to 1 makes that difference.
    WriteWholeFile(dir / "debug.log", "an older run's lines\r\n");
    testing::internal::CaptureStderr();
    Trace("Loaded OK\n");
    Trace("Shown OK\n");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Log(), "?\?\?!0 : Loaded OK\r\n?\?\?!0 : Shown OK\r\n");
    EXPECT_EQ(LogCreated, 1);
}

// Trace drops the text's last character for the log, normally its newline. An empty text has none
// to drop, and the prefix and line end are still written.
TEST_F(TraceTest, AnEmptyTextStaysEmpty) {
    Trace("%s", "");
    EXPECT_EQ(Log(), "?\?\?!0 : \r\n");
}

// The prefix is 26 characters, so 229 of the 300 n's fit into 255 and the newline is cut off. The
// log still gives up the last character, here an n, which leaves 254.
TEST_F(TraceTest, TextIsCutAt255CharactersAndTheLogLineKeepsAllOfIt) {
    std::string name(300, 'n');
    testing::internal::CaptureStderr();
    Trace("cannot open sprite bitmap %s\n", name.c_str());
    std::string shown = testing::internal::GetCapturedStderr();
    std::string expected = ("cannot open sprite bitmap " + name).substr(0, 255);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Log(), "?\?\?!0 : " + expected.substr(0, 254) + "\r\n");
}

// The limit of 255 belongs to Trace: a direct call writes all 600 characters, and drops no last
// character either.
TEST_F(TraceTest, WriteLogLineKeepsLongMessages) {
    std::string message(600, 'm');
    WriteLogLine(message.c_str(), "tag", -7);
    EXPECT_EQ(Log(), "tag!-7 : " + message + "\r\n");
}

TEST_F(TraceTest, ALogThatCannotBeOpenedIsReportedForEveryLine) {
    // A directory of that name makes opening fail both when the log is to be created and when it
    // should already exist.
    std::filesystem::create_directory(dir / "debug.log");
    WriteLogLine("one", "???", 0);
    WriteLogLine("two", "???", 0);
    ASSERT_EQ(RecordedBoxes().size(), 2u);
    for (const RecordedBox& box : RecordedBoxes()) {
        EXPECT_FALSE(box.owner);
        EXPECT_EQ(box.caption, "Tindo");
        EXPECT_EQ(box.text, "cannot open log : 5\n");
        EXPECT_EQ(box.style, UINT(MB_ICONERROR));
    }
    // LogCreated is set even though the first attempt failed, so the second line took the path
    // that opens an existing file.
    EXPECT_EQ(LogCreated, 1) << "tried once";
}

// With LogCreated already 1 a missing log is not created again: the line is lost and a box reports
// code 2, unlike the 5 given when a directory is in the way.
TEST_F(TraceTest, LaterLinesOpenTheExistingFileOnly) {
    LogCreated = 1;
    WriteLogLine("lost", "???", 0);
    EXPECT_EQ(TakeRecordedBoxes(), "Tindo: cannot open log : 2\n");
    EXPECT_FALSE(LogExists());
}

}  // namespace
