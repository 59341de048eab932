// The sprite: a picture drawn with a transparent key colour, remembering
// where it went so that the background can wipe it.
#include "src/diag/diag.h"
#include "src/image/image.h"
#include "src/image/picture_read.h"

// A failed load leaves valid at 0, which turns Show and Erase into no-ops. The block stays locked
// only while its size and colours are copied into the object.
SpriteImage::SpriteImage(LPCSTR name, BYTE key)
    : dib(), lockedDib(nullptr), key(key), width(0), height(0), lastX(-1), lastY(0), colours(), valid(1), shown(0) {
    dib = image::LoadPicture(name, image::Depth::EightBit);
    if (!dib) {
        Trace("cannot open sprite bitmap %s\n", name);
        valid = 0;
        return;
    }
    Trace("Loaded OK\n");
    lockedDib = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
    width = static_cast<int16_t>(lockedDib->biWidth);
    height = image::PictureRows(lockedDib);
    image::CopyColourTable(lockedDib, colours);
    GlobalUnlock(dib);
    lockedDib = nullptr;
}

SpriteImage::~SpriteImage() {
    if (!valid) return;
    if (lockedDib != nullptr) GlobalUnlock(dib);
    if (dib) GlobalFree(dib);
}

void SpriteImage::Show(int16_t x, int16_t y) {
    Trace("Showing sprite at %d,%d\n", x, y);
    if (!valid) return;
    lockedDib = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
    DrawSpriteToFrame(lockedDib, x, y, key);
    // The position is kept unclipped, so a negative x survives for Erase. A second Show without an
    // Erase between them overwrites it, and the first place can no longer be wiped.
    lastX = x;
    lastY = y;
    shown = 1;
    GlobalUnlock(dib);
    lockedDib = nullptr;
    Trace("Shown OK\n");
}

void SpriteImage::Erase(BackgroundImage& background) {
    // The test is on shown, so a second Erase, or one after Forget, restores nothing.
    if (!valid || !shown) return;
    background.Restore(lastX, lastY, width, height);
    lastX = -1;
    shown = 0;
}

void SpriteImage::Forget() {
    lastX = -1;
    shown = 0;
}
