/*
 * Checks the text wsprintf writes and the length it returns. Each row of the table holds a small
 * function that makes one call into a buffer Format supplies, so calls with different argument
 * types fit in one table. A separate test covers the limit on the output's length.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/case_name.h"
#include "win16/windows.h"

namespace {

// The buffer must hold the 1024 characters wsprintf may write and the closing zero.
std::string Format(int16_t (*make)(char*)) {
    char buffer[1100];
    int16_t length = make(buffer);
    EXPECT_EQ(length, static_cast<int16_t>(std::string(buffer).size()));
    return buffer;
}

// make is a plain function pointer, so the lambdas in the table cannot capture anything.
struct Case {
    const char* expected;
    int16_t (*make)(char*);
};

class WsprintfTest : public ::testing::TestWithParam<Case> {};

TEST_P(WsprintfTest, Formats) { EXPECT_EQ(Format(GetParam().make), GetParam().expected); }

// %d and %u work on 16 bits: -5 prints as 65531 (65536 - 5) with %u, and 0xFFFF as -1 with %d;
// 32-bit values need the l. A sign counts toward the width, so %04d turns -42 into "-042". An
// unknown letter prints as itself, and a lone % at the end prints nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, WsprintfTest,
    ::testing::Values(
        Case{"plain %", [](char* b) { return wsprintf(b, "plain %%"); }},
        Case{"InstallDir = c:\\ssaver", [](char* b) { return wsprintf(b, "InstallDir = %s", "c:\\ssaver"); }},
        Case{"-5 65531", [](char* b) { return wsprintf(b, "%d %u", int16_t(-5), UINT(-5)); }},
        Case{"-32768 32767", [](char* b) { return wsprintf(b, "%d %d", int16_t(-32768), int16_t(32767)); }},
        Case{"16-bit: -1", [](char* b) { return wsprintf(b, "16-bit: %d", 0xFFFF); }},
        Case{"-100000 4000000000", [](char* b) { return wsprintf(b, "%ld %lu", LONG(-100000), DWORD(4000000000u)); }},
        Case{"ff FF 0xff deadbeef", [](char* b) { return wsprintf(b, "%x %X %#x %lx", 255, 255, 255, DWORD(0xDEADBEEF)); }},
        Case{"[  42][42  ][0042][-042]",
             [](char* b) { return wsprintf(b, "[%4d][%-4d][%04d][%04d]", 42, 42, 42, -42); }},
        Case{"[  ab][ab  ][abc]", [](char* b) { return wsprintf(b, "[%4s][%-4s][%.3s]", "ab", "ab", "abcdef"); }},
        Case{"A!", [](char* b) { return wsprintf(b, "%c!", 'A'); }},
        Case{"(null)", [](char* b) { return wsprintf(b, "%s", static_cast<const char*>(nullptr)); }},
        Case{"q", [](char* b) { return wsprintf(b, "%q"); }},
        Case{"end", [](char* b) { return wsprintf(b, "end%"); }}),
    [](const auto& info) { return CaseName(info.param.expected); });

TEST(WsprintfLimitTest, StopsAt1024Characters) {
    std::string longText(2000, 'z');
    char buffer[1100];
    // The first text fills the limit by itself, so "tail" adds nothing. The count leaves out the
    // zero, which makes 1025 bytes the least a full output needs.
    EXPECT_EQ(wsprintf(buffer, "%s%s", longText.c_str(), "tail"), 1024);
    EXPECT_EQ(std::string(buffer), std::string(1024, 'z'));
}

}  // namespace
