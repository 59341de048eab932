#include "src/diag/diag.h"
#include "src/display/display.h"
#include "src/display/testing.h"
#include "src/image/image.h"
#include "src/shell/shell.h"

namespace {

FrameBufferRecord InitialFrameBuffer() {
    FrameBufferRecord record{};
    record.palette.palVersion = 0x300;
    record.palette.palNumEntries = 256;
    record.orientation = 1;
    return record;
}

BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(&FrameBuffer.info); }

// Without a frame buffer there is nothing to show: the saver ends, with the
// reason on standard error rather than in a box over a blank screen.
void GiveUp(LPCSTR why) {
    ReportFailure(why);
    PostQuitMessage(0);
}

// The header as WinG recommends it for this display, or a plain bottom-up
// 8-bit one when it recommends nothing.
void ChooseLayout() {
    BITMAPINFOHEADER& header = FrameBuffer.info.bmiHeader;
    if (WinGRecommendDIBFormat(Info())) {
        header.biBitCount = 8;
        header.biCompression = BI_RGB;
        FrameBuffer.orientation = header.biHeight;
    } else {
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biPlanes = 1;
        header.biBitCount = 8;
        header.biCompression = BI_RGB;
        header.biSizeImage = 0;
        header.biClrUsed = 0;
        header.biClrImportant = 0;
    }
    header.biWidth = ScreenWidth;
    header.biHeight = FrameBuffer.orientation * ScreenHeight;
}

// The background's colours in both tables, in the same order, with black and
// white where the system palette keeps them: the frame buffer's indices are
// then the realised palette's.
void TakeColours(const RGBQUAD* colours) {
    for (int i = 0; i < 256; ++i) {
        BYTE blue = colours[i].rgbBlue;
        BYTE green = colours[i].rgbGreen;
        BYTE red = colours[i].rgbRed;
        FrameBuffer.palette.palPalEntry[i] = PALETTEENTRY{red, green, blue, PC_NOCOLLAPSE};
        FrameBuffer.info.bmiColors[i] = RGBQUAD{blue, green, red, 0};
    }
    FrameBuffer.palette.palPalEntry[0] = PALETTEENTRY{0, 0, 0, PC_NOCOLLAPSE};
    FrameBuffer.info.bmiColors[0] = RGBQUAD{0, 0, 0, 0};
    FrameBuffer.palette.palPalEntry[255] = PALETTEENTRY{255, 255, 255, PC_NOCOLLAPSE};
    FrameBuffer.info.bmiColors[255] = RGBQUAD{255, 255, 255, 0};
}

}  // namespace

FrameBufferRecord FrameBuffer = InitialFrameBuffer();

void SetUpFrameBuffer() {
    ChooseLayout();
    if (!Background) {
        GiveUp("not enough memory for the background picture");
        return;
    }
    if (!Background->valid) {
        GiveUp("the saver has no background to draw on");
        return;
    }
    TakeColours(Background->colours);
    FrameBuffer.hPalette = CreatePalette(reinterpret_cast<const LOGPALETTE*>(&FrameBuffer.palette));
    if (!FrameBuffer.hPalette) {
        GiveUp("cannot make the frame palette");
        return;
    }
    FrameBuffer.hdc = WinGCreateDC();
    if (!FrameBuffer.hdc) {
        GiveUp("cannot make the frame buffer's device context");
        return;
    }
    void* bits = nullptr;
    HBITMAP bitmap = WinGCreateBitmap(FrameBuffer.hdc, Info(), &bits);
    if (!bitmap) {
        GiveUp("cannot make the frame buffer");
        return;
    }
    FrameBuffer.bits = static_cast<BYTE*>(bits);
    FrameBuffer.oldBitmap = HBITMAP(SelectObject(FrameBuffer.hdc, bitmap));
    Paused = 0;
}

BOOL ResizeFrameBuffer() {
    BITMAPINFOHEADER before = FrameBuffer.info.bmiHeader;
    int32_t orientation = FrameBuffer.orientation;
    ChooseLayout();
    void* bits = nullptr;
    HBITMAP bitmap = WinGCreateBitmap(FrameBuffer.hdc, Info(), &bits);
    if (!bitmap) {
        // The old bitmap stays, and so must the header that describes it.
        FrameBuffer.info.bmiHeader = before;
        FrameBuffer.orientation = orientation;
        ReportFailure("no frame buffer can be made for the new size of the screen");
        return 0;
    }
    DeleteObject(SelectObject(FrameBuffer.hdc, bitmap));
    FrameBuffer.bits = static_cast<BYTE*>(bits);
    ClearDirtyRects();
    return 1;
}

void ReleaseFrameBuffer() {
    if (FrameBuffer.hdc) {
        DeleteObject(SelectObject(FrameBuffer.hdc, FrameBuffer.oldBitmap));
        DeleteDC(FrameBuffer.hdc);
    }
    if (FrameBuffer.hPalette) {
        DeleteObject(FrameBuffer.hPalette);
    }
}

void ResetDisplayValues() {
    FrameBuffer = InitialFrameBuffer();
    DirtyRectList.count = 0;
    ClockPosition = POINT{0, 0};
    ClockPivot = POINT{NORMAL_CLOCK_PIVOT_X, NORMAL_CLOCK_PIVOT_Y};
    ReleaseDriftPath();
    DriftPath.index = 0;
    ForgetShownFrame();
}
