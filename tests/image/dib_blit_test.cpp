// Drawing whole pictures with clipping, and copying rectangles, between
// images of either row order.
#include <random>

#include "tests/image/picture_fixture.h"

namespace {

// An 8-bit image with its header, stored in either order, read in screen order.
class Image {
public:
    // The stride rounds the width up to a multiple of 4: 21 pixels take 24 bytes, three of them
    // padding. All bytes start as 0xEE, so a changed padding byte shows in Rows(). The pixel
    // function is called row by row from the top left whatever the storage order, which keeps
    // pictures made from random numbers repeatable.
    Image(int16_t width, int16_t height, bool bottomUp, std::function<uint8_t(int, int)> pixel)
        : width_(width),
          height_(height),
          bottomUp_(bottomUp),
          stride_((width + 3) & ~3),
          bits_(size_t(stride_) * height, 0xEE) {
        header_ = BITMAPINFOHEADER{};
        header_.biSize = 40;
        header_.biWidth = width;
        // A negative height is how a DIB header says that the top row is stored first.
        header_.biHeight = bottomUp ? height : -height;
        header_.biPlanes = 1;
        header_.biBitCount = 8;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                at(x, y) = pixel(x, y);
    }
    // Turns a screen row into a stored row: with 11 rows bottom-up, screen row 0 is stored row 10.
    // Nothing is checked, so callers must stay within the width and height.
    uint8_t& at(int x, int y) { return bits_[size_t(bottomUp_ ? height_ - 1 - y : y) * stride_ + x]; }
    // Every byte, padding included, in screen order: what a clipped draw must
    // leave alone is visible here too.
    std::vector<uint8_t> Rows() const {
        std::vector<uint8_t> out;
        for (int y = 0; y < height_; ++y) {
            size_t row = size_t(bottomUp_ ? height_ - 1 - y : y) * stride_;
            out.insert(out.end(), bits_.begin() + long(row), bits_.begin() + long(row + stride_));
        }
        return out;
    }
    BITMAPINFOHEADER* header() { return &header_; }
    BYTE* bits() { return bits_.data(); }
    int16_t width() const { return width_; }
    int16_t height() const { return height_; }

private:
    BITMAPINFOHEADER header_;
    int16_t width_, height_;
    bool bottomUp_;
    // Must stay declared before bits_: members are initialised in order of declaration, and the
    // constructor sizes bits_ from the stride.
    int stride_;
    std::vector<uint8_t> bits_;
};

// Values run from 1 to 200, so 0 can stand for "not written" or for the key. Neighbours differ by
// 7 or 13 modulo 200, so a shift of one pixel or one row changes the result.
uint8_t Scene(int x, int y) { return uint8_t(1 + (x * 7 + y * 13) % 200); }

// The picture as a person would draw it: each non-key pixel that lands on
// the destination.
void ReferenceDraw(Image& dst, int x, int y, Image& src, BYTE key) {
    for (int py = 0; py < src.height(); ++py)
        for (int px = 0; px < src.width(); ++px) {
            // Worked out in int, one pixel at a time and in screen coordinates, so neither
            // clipping nor row order needs a case of its own.
            int dx = x + px, dy = y + py;
            if (dx < 0 || dy < 0 || dx >= dst.width() || dy >= dst.height()) continue;
            if (src.at(px, py) != key) dst.at(dx, dy) = src.at(px, py);
        }
}

TEST(DrawDibTransparent, MatchesTheReferenceAtEveryClippingInEitherRowOrder) {
    // A fixed seed gives the same pictures and places on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (bool dstUp : {true, false})
        for (bool srcUp : {true, false})
            for (int16_t w : {1, 2, 3, 4, 5, 6, 7, 13, 40})
                for (int n = 0; n < 40; ++n) {
                    int16_t h = int16_t(1 + random() % 9);
                    BYTE key = random() % 2 ? 0 : 3;
                    // About a third of the pixels are made the key outright and the others take 0
                    // to 5, which mixes short runs of drawn and skipped pixels. Both possible
                    // keys, 0 and 3, can also come up among the others.
                    Image src(w, h, srcUp, [&](int, int) { return uint8_t(random() % 3 ? random() % 6 : key); });
                    // x runs from -20 to 19 and y from -15 to 14, which puts pictures inside the
                    // 21 x 11 destination, across its edges and wholly off it.
                    int16_t x = int16_t(int(random() % 40) - 20), y = int16_t(int(random() % 30) - 15);
                    Image dst(21, 11, dstUp, Scene);
                    Image expected(21, 11, dstUp, Scene);
                    DrawDibTransparent(dst.header(), dst.bits(), x, y, src.bits(), src.header(), key);
                    ReferenceDraw(expected, x, y, src, key);
                    ASSERT_EQ(dst.Rows(), expected.Rows())
                        << w << "x" << h << " at " << x << "," << y << " dst " << (dstUp ? "bottom-up" : "top-down")
                        << " src " << (srcUp ? "bottom-up" : "top-down");
                }
}

TEST(DrawDibTransparent, APictureLargerThanTheDestinationIsClippedOnAllFourSides) {
    for (bool dstUp : {true, false})
        for (bool srcUp : {true, false}) {
            // The remainder is taken of 30 * y alone, so the largest value is 1 + 29 + 190 = 220
            // and fits a byte. Every fifth diagonal is 0, the key.
            Image src(30, 20, srcUp, [](int x, int y) { return uint8_t((x + y) % 5 ? 1 + x + 30 * y % 200 : 0); });
            Image dst(21, 11, dstUp, Scene);
            Image expected(21, 11, dstUp, Scene);
            // The picture covers columns -4 to 25 and rows -5 to 14, so it overhangs the
            // destination on each side.
            DrawDibTransparent(dst.header(), dst.bits(), -4, -5, src.bits(), src.header(), 0);
            ReferenceDraw(expected, -4, -5, src, 0);
            EXPECT_EQ(dst.Rows(), expected.Rows()) << "dst " << (dstUp ? "bottom-up" : "top-down") << " src "
                                                   << (srcUp ? "bottom-up" : "top-down");
        }
}

TEST(DrawDibTransparent, APictureAtMinusTenMinusTwentyShowsFromItsColumnTenAndRowTwenty) {
    Image src(30, 40, true, [](int x, int y) { return uint8_t(1 + x + 30 * y); });
    Image dst(16, 16, false, [](int, int) { return uint8_t(0); });
    DrawDibTransparent(dst.header(), dst.bits(), -10, -20, src.bits(), src.header(), 0);
    // Pixel values wrap at 256, but the three compared here stay distinct and differ from the key:
    // 611, 1076 and 1061 become 99, 52 and 37.
    EXPECT_EQ(dst.at(0, 0), src.at(10, 20));
    EXPECT_EQ(dst.at(15, 15), src.at(25, 35));
    EXPECT_EQ(dst.at(0, 15), src.at(10, 35));
}

TEST(DrawDibTransparent, APictureWhollyOutsideWritesNothing) {
    Image src(8, 6, true, [](int, int) { return uint8_t(1); });
    struct Place {
        int16_t x, y;
    } places[] = {{20, 0}, {-8, 0}, {0, 10}, {0, -6}, {-100, -100}, {32000, 32000}, {-32768, 0}};
    // The first four places miss by exactly one pixel: column 20 is the first past a width of 20,
    // and at -8 the last of 8 columns lands on -1. The negative of -32768 does not fit in 16 bits,
    // so a count of skipped columns needs a wider type.
    for (const Place& p : places) {
        Image dst(20, 10, true, Scene);
        std::vector<uint8_t> before = dst.Rows();
        DrawDibTransparent(dst.header(), dst.bits(), p.x, p.y, src.bits(), src.header(), 0);
        EXPECT_EQ(dst.Rows(), before) << p.x << "," << p.y;
    }
}

TEST(DrawDibTransparent, ImagesOfOtherDepthsAreLeftAlone) {
    Image src(8, 6, true, [](int, int) { return uint8_t(1); });
    Image dst(20, 10, true, Scene);
    std::vector<uint8_t> before = dst.Rows();
    // Only the header changes, so the refusal has to come from the depth it names.
    src.header()->biBitCount = 4;
    DrawDibTransparent(dst.header(), dst.bits(), 0, 0, src.bits(), src.header(), 0);
    EXPECT_EQ(dst.Rows(), before);
}

TEST(CopyDibRect, TheBottomUpBackgroundLandsOnTheSameScreenRowsOfATopDownFrame) {
    Image background(37, 23, true, Scene);
    for (bool frameUp : {false, true}) {
        Image frame(37, 23, frameUp, [](int, int) { return uint8_t(0); });
        CopyDibRect(frame.header(), frame.bits(), background.bits(), background.header(), 3, 5, 11, 7);
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) {
                // The rectangle ends before column 3 + 11 = 14 and row 5 + 7 = 12. Scene never
                // gives 0, so a 0 inside it means a pixel that was not copied.
                bool inside = x >= 3 && x < 14 && y >= 5 && y < 12;
                ASSERT_EQ(frame.at(x, y), inside ? background.at(x, y) : 0) << x << "," << y << " frameUp " << frameUp;
            }
    }
}

TEST(CopyDibRect, WholeImagesAndNarrowColumnsCopyExactlyTheirBytes) {
    Image background(13, 9, true, Scene);
    // The rectangle keeps its right edge at column 13 while it grows, so its start and its length
    // both pass through each remainder of a division by four.
    for (int16_t w = 1; w <= 13; ++w) {
        Image frame(13, 9, false, [](int, int) { return uint8_t(0); });
        Image expected(13, 9, false, [](int, int) { return uint8_t(0); });
        for (int y = 0; y < 9; ++y)
            for (int x = 13 - w; x < 13; ++x)
                expected.at(x, y) = background.at(x, y);
        CopyDibRect(frame.header(), frame.bits(), background.bits(), background.header(), int16_t(13 - w), 0, w, 9);
        EXPECT_EQ(frame.Rows(), expected.Rows()) << "width " << w;
    }
}

TEST(CopyDibRect, ASizeOfZeroOrLessCopiesNothing) {
    Image background(8, 8, true, Scene);
    Image frame(8, 8, true, [](int, int) { return uint8_t(0); });
    std::vector<uint8_t> before = frame.Rows();
    // Sizes must be compared as signed numbers: -1 read as an unsigned 16-bit count would be
    // 65535.
    for (auto [w, h] : {std::pair<int16_t, int16_t>{0, 4}, {4, 0}, {-1, 4}, {4, -3}}) {
        CopyDibRect(frame.header(), frame.bits(), background.bits(), background.header(), 1, 1, w, h);
        EXPECT_EQ(frame.Rows(), before) << w << " x " << h;
    }
}

}  // namespace
