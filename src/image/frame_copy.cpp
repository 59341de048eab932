// Drawing into the frame buffer from a locked DIB block, listing the change.
#include <algorithm>

#include "src/display/display.h"
#include "src/image/image.h"
#include "src/image/picture_read.h"
#include "src/shell/shell.h"

using image::PictureBits;
using image::PictureRows;

// The rectangle is listed even when the frame buffer has no bits, and at its full requested size,
// since only the drawing call clips. PictureRows gives the height because the sign of biHeight can
// carry the row order.
void DrawSpriteToFrame(const BITMAPINFOHEADER* header, int16_t x, int16_t y, BYTE key) {
    if (FrameBuffer.bits != nullptr) {
        DrawDibTransparent(&FrameBuffer.info.bmiHeader, FrameBuffer.bits, x, y, PictureBits(header), header, key);
    }
    PushDirtyRect(x, y, static_cast<int16_t>(header->biWidth), PictureRows(header));
}

void CopyRectToFrame(const BITMAPINFOHEADER* header, int16_t x, int16_t y, int16_t width, int16_t height) {
    // The screen, but never more than the images hold.
    int16_t screenWidth = std::min(ScreenWidth, static_cast<int16_t>(header->biWidth));
    int16_t screenHeight = std::min(ScreenHeight, PictureRows(header));
    if (FrameBuffer.bits != nullptr) {
        screenWidth = std::min(screenWidth, static_cast<int16_t>(FrameBuffer.info.bmiHeader.biWidth));
        screenHeight = std::min(screenHeight, PictureRows(&FrameBuffer.info.bmiHeader));
    }
    // The part left of the screen must come off width before x becomes 0: x = -10 with width 50
    // leaves 40 columns starting at 0.
    if (x < 0) {
        width = static_cast<int16_t>(width + x);
        x = 0;
    }
    if (y < 0) {
        height = static_cast<int16_t>(height + y);
        y = 0;
    }
    if (x > screenWidth || y > screenHeight) return;
    if (x + width > screenWidth) width = static_cast<int16_t>(screenWidth - x);
    if (y + height > screenHeight) height = static_cast<int16_t>(screenHeight - y);
    // A rectangle that ended left of or above the screen is negative by now: x = -60 with width 50
    // gave -10. Zero passes, as when x equals screenWidth, and is listed as an empty rectangle.
    if (width < 0 || height < 0) return;
    if (FrameBuffer.bits != nullptr) {
        CopyDibRect(&FrameBuffer.info.bmiHeader, FrameBuffer.bits, PictureBits(header), header, x, y, width, height);
    }
    PushDirtyRect(x, y, width, height);
}
