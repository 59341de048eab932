// Row lengths, colour counts and blank images.
#include "tests/image/picture_fixture.h"

namespace {

// Tests the arithmetic behind DIB blocks: bytes per row, colour table entries, and the blank
// images built from both. A block is a 40-byte header, a colour table of 4-byte entries and then
// the pixel rows, and the expected block sizes are sums of these parts. The last tests cover the
// sizes and the memory ceiling at which no block may be made.
TEST(DibLayout, StrideRoundsRowsUpTo32Bits) {
    struct Case {
        int16_t width, bits;
        WORD stride;
    } cases[] = {{1, 8, 4}, {4, 8, 4}, {5, 8, 8},  {641, 8, 644}, {640, 8, 640},   {1, 1, 4}, {33, 1, 8},
                 {3, 4, 4}, {9, 4, 8}, {1, 24, 4}, {2, 24, 8},    {8188, 8, 8188}, {0, 8, 0}};
    // A width of 641 at 8 bits is 5128 bits; 5128 + 31 divided by 32 gives 161 whole units of 4
    // bytes, which is 644.
    for (const Case& c : cases)
        EXPECT_EQ(DibStride(c.width, c.bits), c.stride) << c.width << " x " << c.bits;
}

TEST(DibLayout, ColourCountFollowsTheDepthUnlessTheHeaderNamesOne) {
    struct Case {
        WORD bits;
        DWORD clrUsed;
        WORD count;
    } cases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {0, 0, 1}, {24, 0, 0}, {8, 20, 20}, {24, 5, 5}};
    // With biClrUsed 0 the depth decides, as 2 to its power, except that 24 bits have no table.
    // Any other biClrUsed wins, even at 24 bits.
    for (const Case& c : cases) {
        BITMAPINFOHEADER h{};
        h.biBitCount = c.bits;
        h.biClrUsed = c.clrUsed;
        EXPECT_EQ(DibColourCount(&h), c.count) << c.bits << " bits, biClrUsed " << c.clrUsed;
    }
}

TEST(BlankDib, EightBitImageHasFullTableZeroPixelsAndBottomUpRows) {
    LockedDib dib(CreateBlankDib(8, 640, 480));
    ASSERT_TRUE(dib.handle);
    // 1064 is the 40-byte header plus 256 entries of 4 bytes.
    EXPECT_EQ(GlobalSize(dib.handle), 1064u + 307200u);
    const BITMAPINFOHEADER& h = *dib.header;
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 640);
    EXPECT_EQ(h.biHeight, 480);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, 8);
    EXPECT_EQ(h.biCompression, DWORD(BI_RGB));
    EXPECT_EQ(h.biSizeImage, 307200u);
    EXPECT_EQ(h.biClrUsed, 256u);
    EXPECT_EQ(h.biClrImportant, 0u);
    const RGBQUAD* table = dib.colours();
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(std::memcmp(&table[i], &DefaultColours[i % 16], 4), 0) << "entry " << i;
    }
    // The sixteen default colours repeat through the table, so entry 17 is default colour 1 and
    // entry 255 is default colour 15.
    EXPECT_EQ(table[17].rgbRed, 128);
    EXPECT_EQ(table[17].rgbGreen, 0);
    EXPECT_EQ(table[17].rgbBlue, 0);
    EXPECT_EQ(table[255].rgbRed + table[255].rgbGreen + table[255].rgbBlue, 3 * 255);
    std::vector<BYTE> zero(307200, 0);
    EXPECT_EQ(std::memcmp(dib.bits(), zero.data(), zero.size()), 0);
}

TEST(BlankDib, OddWidthsGetRowsRoundedUpAndFourBitsGetSixteenColours) {
    LockedDib wide(CreateBlankDib(8, 641, 3));
    ASSERT_TRUE(wide.handle);
    EXPECT_EQ(wide.header->biSizeImage, 644u * 3);
    EXPECT_EQ(GlobalSize(wide.handle), 1064u + 644u * 3);
    LockedDib four(CreateBlankDib(4, 9, 2));
    ASSERT_TRUE(four.handle);
    EXPECT_EQ(four.header->biClrUsed, 16u);
    EXPECT_EQ(four.header->biSizeImage, 8u * 2);
    LockedDib deep(CreateBlankDib(24, 2, 2));
    ASSERT_TRUE(deep.handle);
    EXPECT_EQ(deep.header->biClrUsed, 0u);
}

TEST(BlankDib, SizesItsRowsCannotHoldAreRefused) {
    EXPECT_TRUE(LockedDib(CreateBlankDib(8, 8188, 1)).handle) << "8188 x 8 + 31 is the last width below 65536";
    struct Case {
        int16_t bits, width, height;
    } refused[] = {{8, 8189, 1}, {8, 32767, 1}, {24, 2730, 1}, {8, 0, 10}, {8, 10, 0}, {8, -5, 10}, {8, 10, -5}};
    // Width times depth plus 31 must stay below 65536: 8189 * 8 + 31 = 65543 and 2730 * 24 + 31 =
    // 65551 do not.
    for (const Case& c : refused) {
        EXPECT_FALSE(CreateBlankDib(c.bits, c.width, c.height)) << c.width << " x " << c.height << " at " << c.bits;
    }
}

TEST(BlankDib, AboveTheMemoryCeilingNothingIsMade) {
    DWORD old = GlobalAllocCeiling();
    // Below the 308264 bytes this image needs. The ceiling outlives the test, so the old value is
    // put back.
    SetGlobalAllocCeiling(100000);
    EXPECT_FALSE(CreateBlankDib(8, 640, 480));
    SetGlobalAllocCeiling(old);
}

}  // namespace
