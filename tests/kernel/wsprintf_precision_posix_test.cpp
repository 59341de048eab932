// wsprintf's precision against a text that ends at an unmapped page, which
// needs mmap.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

#include "win16/windows.h"

namespace {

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
