// The row blitters against a plain byte-by-byte copy, on random pictures
// with runs of key bytes, both walking directions and guard bytes all round.
#include <random>

#include "src/image/testing.h"
#include "tests/image/picture_fixture.h"

namespace {

void ReferenceTransparent(BYTE* dst, const BYTE* src, DWORD width, DWORD height, LONG dstStride, LONG srcStride,
                          BYTE key) {
    for (LONG row = 0; row < LONG(height); ++row)
        for (LONG i = 0; i < LONG(width); ++i)
            if (src[row * srcStride + i] != key) dst[row * dstStride + i] = src[row * srcStride + i];
}

void ReferenceOpaque(BYTE* dst, const BYTE* src, DWORD width, DWORD height, LONG dstStride, LONG srcStride) {
    for (LONG row = 0; row < LONG(height); ++row)
        for (LONG i = 0; i < LONG(width); ++i)
            dst[row * dstStride + i] = src[row * srcStride + i];
}

struct Trial {
    DWORD width, height;
    LONG dstStride, srcStride;
    BYTE key;
};

// Source pixels come in runs, as in a sprite: mostly key, mostly opaque, or mixed.
std::vector<BYTE> RandomPixels(std::mt19937& random, size_t size, BYTE key) {
    std::vector<BYTE> pixels(size);
    size_t i = 0;
    while (i < size) {
        size_t run = 1 + random() % 40;
        int kind = int(random() % 3);
        for (; run > 0 && i < size; --run, ++i) {
            BYTE other = BYTE(random());
            pixels[i] = kind == 0   ? key
                        : kind == 1 ? (other == key ? BYTE(key + 1) : other)
                                    : (random() % 2 ? key : other);
        }
    }
    return pixels;
}

// Runs one trial through the blitter and the reference on identical
// buffers with a margin of guard bytes, and compares every byte.
template <class Blit, class Reference>
void Compare(std::mt19937& random, const Trial& t, Blit blit, Reference reference) {
    constexpr LONG margin = 64;
    LONG dstSpan = LONG(t.height) * (t.dstStride < 0 ? -t.dstStride : t.dstStride);
    LONG srcSpan = LONG(t.height) * (t.srcStride < 0 ? -t.srcStride : t.srcStride);
    std::vector<BYTE> src = RandomPixels(random, size_t(srcSpan + 2 * margin), t.key);
    std::vector<BYTE> dst = RandomPixels(random, size_t(dstSpan + 2 * margin), t.key);
    std::vector<BYTE> expected = dst;
    // A negative stride starts at the last row and walks back.
    auto first = [&](LONG stride) { return margin + (stride < 0 ? LONG(t.height - 1) * -stride : 0); };
    LONG dstFirst = t.height ? first(t.dstStride) : margin;
    LONG srcFirst = t.height ? first(t.srcStride) : margin;
    blit(dst.data() + dstFirst, src.data() + srcFirst);
    reference(expected.data() + dstFirst, src.data() + srcFirst);
    ASSERT_EQ(dst, expected) << "width " << t.width << " height " << t.height << " strides " << t.dstStride << ","
                             << t.srcStride << " key " << int(t.key);
}

Trial RandomTrial(std::mt19937& random) {
    Trial t;
    // Now and then a row as wide as the clock's, past several 64-byte steps.
    t.width = random() % 8 == 0 ? random() % 400 : random() % 90;
    t.height = random() % 6;
    LONG dstStride = LONG(t.width + random() % 9);
    LONG srcStride = LONG(t.width + random() % 9);
    t.dstStride = random() % 2 ? dstStride : -dstStride;
    t.srcStride = random() % 2 ? srcStride : -srcStride;
    t.key = random() % 3 == 0 ? 0 : BYTE(random());
    return t;
}

// With the processor's wide instructions where it has them, and without.
TEST(RowBlit, TransparentCopyMatchesTheByteByByteCopy) {
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "portable");
        AllowWideBlits(wide);
        std::mt19937 random(1234);
        for (int n = 0; n < 3000; ++n) {
            Trial t = RandomTrial(random);
            Compare(
                random, t,
                [&](BYTE* d, const BYTE* s) {
                    TransparentBlit(d, s, t.width, t.height, t.dstStride, t.srcStride, t.key);
                },
                [&](BYTE* d, const BYTE* s) {
                    ReferenceTransparent(d, s, t.width, t.height, t.dstStride, t.srcStride, t.key);
                });
            if (HasFatalFailure()) break;
        }
        AllowWideBlits(true);
        if (HasFatalFailure()) return;
    }
}

TEST(RowBlit, OpaqueCopyMatchesTheByteByByteCopy) {
    std::mt19937 random(99);
    for (int n = 0; n < 2000; ++n) {
        Trial t = RandomTrial(random);
        Compare(
            random, t, [&](BYTE* d, const BYTE* s) { OpaqueBlit(d, s, t.width, t.height, t.dstStride, t.srcStride); },
            [&](BYTE* d, const BYTE* s) { ReferenceOpaque(d, s, t.width, t.height, t.dstStride, t.srcStride); });
        if (HasFatalFailure()) return;
    }
}

TEST(RowBlit, OnlyTheLowByteOfTheKeyCounts) {
    BYTE src[4] = {0x34, 0x12, 0x34, 0x56};
    BYTE dst[4] = {1, 2, 3, 4};
    TransparentBlit(dst, src, 4, 1, 4, 4, 0x1234);
    EXPECT_EQ(std::vector<BYTE>(dst, dst + 4), (std::vector<BYTE>{1, 0x12, 3, 0x56}));
}

TEST(RowBlit, KeyZeroCopiesEveryOtherValueAndANonZeroKeyCopiesZero) {
    BYTE src[20], dst[20];
    for (int i = 0; i < 20; ++i)
        src[i] = BYTE(i % 3);  // 0, 1, 2, 0, ...
    for (BYTE key : {BYTE(0), BYTE(2)}) {
        std::memset(dst, 9, sizeof dst);
        TransparentBlit(dst, src, 20, 1, 20, 20, key);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(dst[i], src[i] == key ? 9 : src[i]) << "key " << int(key) << " at " << i;
    }
}

TEST(RowBlit, NothingIsTouchedForAZeroWidthOrHeight) {
    // Null pointers: any access would crash.
    TransparentBlit(nullptr, nullptr, 0, 5, 8, 8, 0);
    TransparentBlit(nullptr, nullptr, 5, 0, 8, 8, 0);
    OpaqueBlit(nullptr, nullptr, 0, 5, 8, 8);
    OpaqueBlit(nullptr, nullptr, 5, 0, 8, 8);
}

}  // namespace
