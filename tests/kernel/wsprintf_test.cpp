#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "tests/case_name.h"
#include "win16/windows.h"

namespace {

std::string Format(int16_t (*make)(char*)) {
    char buffer[1100];
    int16_t length = make(buffer);
    EXPECT_EQ(length, static_cast<int16_t>(std::string(buffer).size()));
    return buffer;
}

struct Case {
    const char* expected;
    int16_t (*make)(char*);
};

class WsprintfTest : public ::testing::TestWithParam<Case> {};

TEST_P(WsprintfTest, Formats) { EXPECT_EQ(Format(GetParam().make), GetParam().expected); }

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
    EXPECT_EQ(wsprintf(buffer, "%s%s", longText.c_str(), "tail"), 1024);
    EXPECT_EQ(std::string(buffer), std::string(1024, 'z'));
}

// A text that is not terminated, its last byte the last one readable before
// an unmapped page: reading one byte too far faults in any build.
class TextAtTheEdge {
public:
    explicit TextAtTheEdge(const char* bytes) {
        size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        void* map = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        EXPECT_NE(map, MAP_FAILED);
        base_ = static_cast<char*>(map);
        size_ = 2 * page;
        mprotect(base_ + page, page, PROT_NONE);
        size_t length = std::strlen(bytes);
        text_ = base_ + page - length;
        std::memcpy(text_, bytes, length);
    }
    ~TextAtTheEdge() { munmap(base_, size_); }
    const char* text() const { return text_; }

private:
    char* base_ = nullptr;
    size_t size_ = 0;
    char* text_ = nullptr;
};

TEST(WsprintfPrecisionTest, ReadsAtMostThePrecisionOfAText) {
    TextAtTheEdge abc("abc");
    char buffer[64];
    EXPECT_EQ(wsprintf(buffer, "[%.3s]", abc.text()), 5);
    EXPECT_STREQ(buffer, "[abc]");
    EXPECT_EQ(wsprintf(buffer, "[%.2s][%-5.1s][%4.3s]", abc.text(), abc.text(), abc.text()), 17);
    EXPECT_STREQ(buffer, "[ab][a    ][ abc]");
    EXPECT_EQ(wsprintf(buffer, "[%.0s]", abc.text()), 2);
    EXPECT_STREQ(buffer, "[]");
    // A terminated text shorter than the precision ends at its zero.
    EXPECT_EQ(wsprintf(buffer, "[%.9s]", "ab"), 4);
    EXPECT_STREQ(buffer, "[ab]");
}

}  // namespace
