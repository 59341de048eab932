/*
 * Draws through the GDI device calls and reads the result back, from the headless host's screen
 * for a window DC and straight from the bitmap's bytes for a memory DC. The fixture gives each
 * test a new host and a window at the screen's origin, so window coordinates and host pixels
 * agree. Screen pixels are read after ReleaseDC.
 */
#include <gtest/gtest.h>

#include "win16/gdi/device.h"
#include "win16/user/testing.h"
#include "win16/windows.h"

namespace {

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = &FreshHeadlessHost();
        WNDCLASS c{};
        c.lpfnWndProc = &DefWindowProc;
        c.lpszClassName = "Canvas";
        RegisterClass(&c);
        window = CreateWindow("Canvas", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(), HINSTANCE(1), nullptr);
    }
    void TearDown() override { ResetWindowSystem(); }

    host::HeadlessHost* host_ = nullptr;
    HWND window;
};

}  // namespace

TEST_F(DrawingTest, LinesLeaveOutTheirEndPoint) {
    HDC dc = GetDC(window);
    gdi::DrawLine(dc, 10, 10, 20, 10, 0xFF0000);
    gdi::DrawLine(dc, 30, 20, 30, 10, 0x00FF00);
    // Covers (40,40) to (43,43), so (42,42) is blue and (44,44) stays black.
    gdi::DrawLine(dc, 40, 40, 44, 44, 0x0000FF);
    ReleaseDC(window, dc);
    EXPECT_EQ(host_->Pixel(10, 10), 0xFF0000u);
    EXPECT_EQ(host_->Pixel(19, 10), 0xFF0000u);
    EXPECT_EQ(host_->Pixel(20, 10), 0u);
    EXPECT_EQ(host_->Pixel(30, 20), 0x00FF00u);
    EXPECT_EQ(host_->Pixel(30, 11), 0x00FF00u);
    EXPECT_EQ(host_->Pixel(30, 10), 0u);
    EXPECT_EQ(host_->Pixel(42, 42), 0x0000FFu);
    EXPECT_EQ(host_->Pixel(44, 44), 0u);
}

TEST_F(DrawingTest, ArgbPixelsBlendByTheirAlphaAndFramesAreOnePixelInside) {
    HDC dc = GetDC(window);
    gdi::FillBox(dc, gdi::Box{0, 0, 4, 1}, 0xFFFFFF);
    // Alpha is the top byte. 0x80 is 128, so blue over white leaves 255 * 127 / 255 = 127 (0x7F)
    // in red and green.
    const uint32_t icon[3] = {0x00FF0000, 0xFF00FF00, 0x800000FF};
    gdi::BlitArgb(dc, 0, 0, icon, 3, 1, 3);
    // The right and bottom sides are exclusive, so the far corner painted is (109,104).
    gdi::FrameBox(dc, gdi::Box{100, 100, 110, 105}, 0xFF0000);
    ReleaseDC(window, dc);
    EXPECT_EQ(host_->Pixel(0, 0), 0xFFFFFFu);  // transparent
    EXPECT_EQ(host_->Pixel(1, 0), 0x00FF00u);
    EXPECT_EQ(host_->Pixel(2, 0), 0x7F7FFFu);
    EXPECT_EQ(host_->Pixel(100, 100), 0xFF0000u);
    EXPECT_EQ(host_->Pixel(109, 104), 0xFF0000u);
    EXPECT_EQ(host_->Pixel(105, 102), 0u);
    EXPECT_EQ(host_->Pixel(110, 100), 0u);
}

TEST_F(DrawingTest, OnAnEightBitBitmapAColourBecomesTheNearestTableEntry) {
    // RGBQUAD runs blue, green, red: entry 1 is a red and entry 2 a blue.
    RGBQUAD colours[3] = {{0, 0, 0, 0}, {0, 0, 200, 0}, {200, 0, 0, 0}};
    void* bits = nullptr;
    // The negative height puts the top row first; rows are 4 bytes long, so p[4 + 3] is the pixel
    // (3,1).
    HBITMAP bitmap = gdi::CreateIndexBitmap(4, -2, colours, 3, &bits);
    ASSERT_TRUE(bitmap);
    HDC memory = CreateCompatibleDC(HDC());
    HGDIOBJ stock = SelectObject(memory, bitmap);
    EXPECT_TRUE(stock);
    EXPECT_FALSE(SelectObject(CreateCompatibleDC(HDC()), bitmap));  // one DC at a time
    gdi::FillBox(memory, gdi::Box{0, 0, 2, 1}, 0xF01010);
    gdi::SetPixelRgb(memory, 3, 1, 0x0000FF);
    const uint8_t* p = static_cast<const uint8_t*>(bits);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 1);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[4 + 3], 2);
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_EQ(SelectObject(memory, stock), HGDIOBJ(bitmap));
    EXPECT_TRUE(DeleteObject(bitmap));
}
