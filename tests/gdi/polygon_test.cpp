#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win16/gdi/device.h"
#include "win16/user/testing.h"
#include "win16/windows.h"

namespace {

// An 8-bit bitmap in a memory DC, as WinG hands it to the saver: index 0
// black, 127 the clock's yellow, 200 a dark green, 255 white.
class PolygonTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshHeadlessHost();
        RGBQUAD colours[256] = {};
        colours[127] = RGBQUAD{27, 217, 255, 0};
        colours[200] = RGBQUAD{0, 100, 0, 0};
        colours[255] = RGBQUAD{255, 255, 255, 0};
        bitmap = gdi::CreateIndexBitmap(kWidth, -kHeight, colours, 256, &bits);
        dc = CreateCompatibleDC(HDC());
        oldBitmap = SelectObject(dc, bitmap);
    }
    void TearDown() override { ResetWindowSystem(); }

    uint8_t At(int x, int y) const { return static_cast<const uint8_t*>(bits)[y * kWidth + x]; }

    // The bitmap as rows of '.' for index 0 and '#' for anything else.
    std::vector<std::string> Picture(int width, int height) const {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) row += At(x, y) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }

    // Selects a pen and brush, draws, and deletes both again.
    void Draw(const std::vector<POINT>& points, COLORREF penColour, COLORREF brushColour) {
        HPEN pen = CreatePen(PS_SOLID, 1, penColour);
        HBRUSH brush = CreateSolidBrush(brushColour);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        EXPECT_TRUE(Polygon(dc, points.data(), static_cast<int16_t>(points.size())));
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(brush);
        DeleteObject(pen);
    }

    static constexpr int kWidth = 32;
    static constexpr int kHeight = 24;
    void* bits = nullptr;
    HBITMAP bitmap;
    HDC dc;
    HGDIOBJ oldBitmap;
};

const COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

TEST_F(PolygonTest, PenAndBrushOfOneColourCoverTheOutlineAndTheInterior) {
    Draw({{2, 1}, {6, 1}, {6, 4}, {2, 4}}, kWhite, kWhite);
    std::vector<std::string> expected = {
        "..........",
        "..#####...",
        "..#####...",
        "..#####...",
        "..#####...",
        "..........",
    };
    EXPECT_EQ(Picture(10, 6), expected);
    EXPECT_EQ(At(2, 1), 255);
}

TEST_F(PolygonTest, TheOutlineTakesThePenAndTheInsideTheBrush) {
    Draw({{1, 1}, {5, 1}, {5, 4}, {1, 4}}, kWhite, RGB(255, 217, 27));
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 7; ++x) {
            bool edge = (x == 1 || x == 5) ? (y >= 1 && y <= 4) : (x > 1 && x < 5 && (y == 1 || y == 4));
            bool inside = x > 1 && x < 5 && y > 1 && y < 4;
            int expected = edge ? 255 : inside ? 127 : 0;
            EXPECT_EQ(At(x, y), expected) << "at " << x << "," << y;
        }
    }
}

TEST_F(PolygonTest, ASlantedEdgeKeepsTheInteriorOnItsSide) {
    // The fill runs up to the hypotenuse x + y = 10 and the outline lies on
    // it, so exactly the points with x + y <= 10 are covered.
    Draw({{0, 0}, {10, 0}, {0, 10}}, kWhite, kWhite);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            EXPECT_EQ(At(x, y) != 0, x + y <= 10) << "at " << x << "," << y;
        }
    }
}

TEST_F(PolygonTest, AlternateLeavesTheMiddleOfAStarUnfilled) {
    // A five-pointed star drawn in one stroke: its pentagon in the middle is
    // crossed twice from outside, so ALTERNATE leaves it empty.
    Draw({{15, 1}, {21, 19}, {5, 8}, {25, 8}, {9, 19}}, RGB(0, 100, 0), kWhite);
    EXPECT_EQ(At(15, 11), 0);
    EXPECT_EQ(At(15, 4), 255);   // the top point's interior
    EXPECT_EQ(At(15, 1), 200);   // its tip, on the outline
    EXPECT_EQ(At(8, 9), 255);    // the left point's interior
}

TEST_F(PolygonTest, ColoursBecomeTheNearestEntryOfTheBitmapsTable) {
    struct Case {
        COLORREF colour;
        uint8_t index;
    } cases[] = {
        {RGB(255, 217, 27), 127},  // exact
        {RGB(0, 255, 0), 200},     // no green: the dark green is nearest
        {RGB(250, 250, 250), 255},
        {RGB(8, 8, 8), 0},
        {RGB(240, 200, 40), 127},
    };
    for (const Case& c : cases) {
        Draw({{3, 3}, {5, 3}, {5, 5}, {3, 5}}, c.colour, c.colour);
        EXPECT_EQ(At(4, 4), c.index) << std::hex << c.colour;
        EXPECT_EQ(At(3, 3), c.index) << std::hex << c.colour;
    }
}

TEST_F(PolygonTest, ShapesAreClippedToTheBitmap) {
    Draw({{-5, -5}, {40, -5}, {40, 3}, {-5, 3}}, kWhite, kWhite);
    Draw({{28, 20}, {60, 20}, {60, 90}, {28, 90}}, kWhite, kWhite);
    EXPECT_EQ(At(0, 0), 255);
    EXPECT_EQ(At(31, 3), 255);
    EXPECT_EQ(At(0, 4), 0);
    EXPECT_EQ(At(31, 23), 255);
    EXPECT_EQ(At(27, 23), 0);
}

TEST_F(PolygonTest, TooFewPointsDrawNothing) {
    POINT one{3, 3};
    EXPECT_FALSE(Polygon(dc, &one, 1));
    EXPECT_FALSE(Polygon(dc, nullptr, 4));
    EXPECT_FALSE(Polygon(HDC(), &one, 1));
    POINT two[2] = {{1, 1}, {4, 1}};
    EXPECT_TRUE(Polygon(dc, two, 2));  // a line there and back
    EXPECT_EQ(At(1, 1), 0);            // with the stock black pen
    EXPECT_EQ(At(0, 0), 0);
}

TEST_F(PolygonTest, ObjectsAreCountedUntilDeletedAndASelectedOneStays) {
    size_t before = gdi::LiveObjects();
    HPEN pen = CreatePen(PS_SOLID, 1, kWhite);
    HBRUSH brush = CreateSolidBrush(kWhite);
    ASSERT_TRUE(pen);
    ASSERT_TRUE(brush);
    EXPECT_EQ(gdi::LiveObjects(), before + 2);
    HGDIOBJ stockPen = SelectObject(dc, pen);
    HGDIOBJ stockBrush = SelectObject(dc, brush);
    EXPECT_TRUE(stockPen);
    EXPECT_TRUE(stockBrush);
    EXPECT_FALSE(DeleteObject(pen));  // still in the DC
    EXPECT_EQ(SelectObject(dc, stockBrush), HGDIOBJ(brush));
    EXPECT_EQ(SelectObject(dc, stockPen), HGDIOBJ(pen));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(gdi::LiveObjects(), before);
    EXPECT_TRUE(DeleteObject(stockPen));  // stock objects are never deleted
    EXPECT_EQ(SelectObject(dc, stockPen), stockPen);
}

TEST_F(PolygonTest, OnlySolidPensOnePixelWideAreMade) {
    EXPECT_TRUE(CreatePen(PS_SOLID, 0, kWhite));
    EXPECT_FALSE(CreatePen(PS_SOLID, 2, kWhite));
    EXPECT_FALSE(CreatePen(1, 1, kWhite));  // PS_DASH
}

TEST(PolygonOnScreenTest, AWindowDcDrawsTrueColourClippedToTheScreen) {
    host::HeadlessHost& host = FreshHeadlessHost();
    WNDCLASS c{};
    c.lpfnWndProc = &DefWindowProc;
    c.lpszClassName = "Canvas";
    RegisterClass(&c);
    HWND window = CreateWindow("Canvas", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(), HINSTANCE(1),
                               nullptr);
    HDC dc = GetDC(window);
    gdi::FillBox(dc, gdi::Box{0, 0, 640, 480}, 0xFFFFFF);
    HBRUSH brush = CreateSolidBrush(RGB(255, 217, 27));
    HGDIOBJ old = SelectObject(dc, brush);
    POINT square[4] = {{-10, -10}, {20, -10}, {20, 20}, {-10, 20}};
    EXPECT_TRUE(Polygon(dc, square, 4));
    SelectObject(dc, old);
    DeleteObject(brush);
    ReleaseDC(window, dc);
    EXPECT_EQ(host.Pixel(0, 0), 0xFFD91Bu);
    EXPECT_EQ(host.Pixel(19, 19), 0xFFD91Bu);
    EXPECT_EQ(host.Pixel(20, 5), 0u);  // the black stock pen on x = 20
    EXPECT_EQ(host.Pixel(21, 5), 0xFFFFFFu);
    ResetWindowSystem();
}
