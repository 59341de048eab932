#include "src/display/display.h"
#include "src/shell/shell.h"

namespace {

void ReleaseFrameBuffer() {
    if (FrameBuffer.hdc) {
        DeleteObject(SelectObject(FrameBuffer.hdc, FrameBuffer.oldBitmap));
        DeleteDC(FrameBuffer.hdc);
    }
    if (FrameBuffer.hPalette) {
        DeleteObject(FrameBuffer.hPalette);
    }
}

}  // namespace

void ShutDown() {
    UINT scratch = 0;
    SystemParametersInfo(SPI_SCREENSAVERRUNNING, 0, &scratch, 0);
    ReleaseFrameBuffer();
    if (WinGModule) {
        FreeLibrary(WinGModule);
    }
    // The player reads the beep straight from the resource: stop it first.
    sndPlaySound(nullptr, SND_ASYNC);
    GlobalUnlock(BeepSound.handle);
    FreeResource(BeepSound.handle);
    ShowCursor(TRUE);
}
