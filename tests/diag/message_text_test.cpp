/*
 * Checks that message numbers turn into the right texts, and that ShowMessage puts such a text
 * into an error box. The texts come from the program's string table, registered afresh for each
 * test. Boxes are recorded instead of shown, so a test can read them back afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "src/diag/diag.h"
#include "src/resources/resources.h"
#include "tests/case_name.h"
#include "tests/diag/recorded_boxes.h"
#include "win16/kernel/builtin.h"

namespace {

class MessageTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetResources();
        RegisterStringTable();
    }
};

// A number without a string yields a placeholder that names it, negative numbers included; 0, 9
// and 101 sit just outside the used numbers.
struct TextCase {
    int16_t number;
    const char* text;
};

class MessageTextTableTest : public MessageTextTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(MessageTextTableTest, LoadsTheNumberedText) {
    EXPECT_STREQ(LoadMessageText(GetParam().number), GetParam().text);
    // The result is the shared MessageText buffer itself, so a caller that needs a text beyond the
    // next load must copy it.
    EXPECT_EQ(LoadMessageText(GetParam().number), MessageText);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, MessageTextTableTest,
    ::testing::Values(
        TextCase{1, "I can't find your Windows directory!"},
        TextCase{2, "I can't load the WinG library! Either it's not installed or there isn't enough memory for it."},
        TextCase{3, "I can't find a function in WinG!"}, TextCase{4, "I can't find a function in WinG!"},
        TextCase{5, "I can't find a function in WinG!"}, TextCase{6, "I can't find a function in WinG!"},
        TextCase{7, "I can't find a function in WinG!"},
        TextCase{8, "I can't register the window class. Perhaps there isn't enough memory?"},
        TextCase{100, "I can't save your settings!"}, TextCase{0, "<string 0 not found>"},
        TextCase{9, "<string 9 not found>"}, TextCase{101, "<string 101 not found>"},
        TextCase{-1, "<string -1 not found>"}),
    [](const auto& info) { return CaseName("string " + std::to_string(info.param.number)); });

TEST_F(MessageTextTest, TheScrambleKeyIs59PrintableCharacters) {
    char key[128];
    // LoadString returns the length without the terminating zero. Stopping here on a mismatch
    // keeps the loop below off a key that was not loaded.
    ASSERT_EQ(LoadString(Instance, 2029, key, sizeof key), 59);
    for (const char* c = key; *c; ++c) EXPECT_TRUE(*c >= 0x20 && *c < 0x7F) << int(*c);
}

TEST_F(MessageTextTest, ShowMessageIsAnErrorBoxWithTheProgramCaption) {
    // The list outlives a single test, so it is emptied before boxes are counted.
    RecordedBoxes().clear();
    ShowMessage(100);
    // 42 has no string: the box must still appear, with the placeholder as its text.
    ShowMessage(42);
    ASSERT_EQ(RecordedBoxes().size(), 2u);
    for (const RecordedBox& box : RecordedBoxes()) {
        EXPECT_FALSE(box.owner);
        EXPECT_EQ(box.caption, "Tindo Clock Screensaver");
        EXPECT_EQ(box.style, UINT(MB_ICONERROR));
    }
    EXPECT_EQ(RecordedBoxes()[0].text, "I can't save your settings!");
    EXPECT_EQ(RecordedBoxes()[1].text, "<string 42 not found>");
}

}  // namespace
