// The background: one fill colour the size of the screen with a picture
// centred on it, composed once and copied from ever after.
#include <cstdio>
#include <cstring>

#include "src/display/display.h"
#include "src/image/image.h"
#include "src/image/picture_read.h"

namespace {

void ReleasePicture(BITMAPINFOHEADER* picture) {
    HGLOBAL handle = GlobalHandle(picture);
    GlobalUnlock(handle);
    GlobalFree(handle);
}

}  // namespace

void image::CopyColourTable(const BITMAPINFOHEADER* picture, RGBQUAD* colours) {
    DWORD present = picture->biClrUsed < 256 ? picture->biClrUsed : 256;
    std::memset(colours, 0, 256 * sizeof *colours);
    std::memcpy(colours, reinterpret_cast<const BYTE*>(picture) + picture->biSize, present * sizeof *colours);
}

BackgroundImage::BackgroundImage(LPCSTR name, int16_t width, int16_t height, WORD fill)
    : dib(), lockedDib(nullptr), pictureWidth(0), pictureHeight(0), width(0), height(0), colours(), valid(0) {
    HGLOBAL loaded = image::LoadPicture(name, image::Depth::EightBit);
    BITMAPINFOHEADER* picture = loaded ? static_cast<BITMAPINFOHEADER*>(GlobalLock(loaded)) : nullptr;
    if (picture == nullptr) return;
    image::CopyColourTable(picture, colours);
    dib = CreateBlankDib(8, width, height);
    if (!dib) {
        bool tooWide = DWORD(width) * 8 + 31 >= 0x10000;
        std::fprintf(stderr, "tindo: no %d x %d background can be made for %s: %s\n", width, height, name,
                     tooWide ? "an image row holds at most 8188 pixels" : "there is no memory for it");
        ReleasePicture(picture);
        return;
    }
    lockedDib = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
    BYTE* bits = image::PictureBits(lockedDib);
    std::memset(bits, LOBYTE(fill), lockedDib->biSizeImage);
    pictureWidth = static_cast<int16_t>(picture->biWidth);
    pictureHeight = image::PictureRows(picture);
    this->width = width;
    this->height = height;
    DrawDibTransparent(lockedDib, bits, static_cast<int16_t>((width - pictureWidth) / 2),
                       static_cast<int16_t>((height - pictureHeight) / 2), image::PictureBits(picture), picture, 0);
    GlobalUnlock(dib);
    lockedDib = nullptr;
    ReleasePicture(picture);
    valid = 1;
}

BackgroundImage::~BackgroundImage() {
    if (dib) GlobalFree(dib);
}

void BackgroundImage::RestoreAll() {
    if (!valid || !dib) return;
    ClearDirtyRects();
    Restore(0, 0, width, height);
}

void BackgroundImage::Restore(int16_t x, int16_t y, int16_t width, int16_t height) {
    if (!valid) return;
    const BITMAPINFOHEADER* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
    CopyRectToFrame(header, x, y, width, height);
    GlobalUnlock(dib);
}
