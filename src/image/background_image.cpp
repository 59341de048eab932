// The background: one fill colour the size of the screen with a picture
// centred on it, composed once for each size of the screen and copied from
// ever after.
#include <cstdio>
#include <cstring>

#include "src/display/display.h"
#include "src/image/image.h"
#include "src/image/picture_read.h"

// Entries past biClrUsed stay black, so colours must have room for 256. A biClrUsed of 0 copies
// nothing; ReadCheckedDibHeader has already replaced 0 by the full count for 8-bit pictures.
void image::CopyColourTable(const BITMAPINFOHEADER* picture, RGBQUAD* colours) {
    DWORD present = picture->biClrUsed < 256 ? picture->biClrUsed : 256;
    std::memset(colours, 0, 256 * sizeof *colours);
    std::memcpy(colours, reinterpret_cast<const BYTE*>(picture) + picture->biSize, present * sizeof *colours);
}

BackgroundImage::BackgroundImage(LPCSTR name, int16_t width, int16_t height, WORD fill)
    : dib(), lockedDib(nullptr), pictureWidth(0), pictureHeight(0), width(0), height(0), colours(), valid(0),
      picture(), fill(fill), name() {
    // The member starts zeroed and its last byte is never written, so a long name is cut but still
    // terminated.
    std::strncpy(this->name, name, sizeof this->name - 1);
    // The block stays allocated until the destructor, because each Resize composes from it again.
    picture = image::LoadPicture(name, image::Depth::EightBit);
    if (!picture) return;
    const BITMAPINFOHEADER* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(picture));
    image::CopyColourTable(header, colours);
    pictureWidth = static_cast<int16_t>(header->biWidth);
    pictureHeight = image::PictureRows(header);
    GlobalUnlock(picture);
    valid = Resize(width, height);
}

BackgroundImage::~BackgroundImage() {
    if (dib) GlobalFree(dib);
    if (picture) GlobalFree(picture);
}

// The new image is finished before the old one is freed, so a failure returns 0 with the previous
// image and size intact.
WORD BackgroundImage::Resize(int16_t newWidth, int16_t newHeight) {
    if (!picture) return 0;
    HGLOBAL composed = CreateBlankDib(8, newWidth, newHeight);
    if (!composed) {
        // Repeats CreateBlankDib's limit to pick the message: 8188 * 8 + 31 is 65535 and fits,
        // 8189 gives 65543.
        bool tooWide = DWORD(newWidth) * 8 + 31 >= 0x10000;
        std::fprintf(stderr, "tindo: no %d x %d background can be made for %s: %s\n", newWidth, newHeight, name,
                     tooWide ? "an image row holds at most 8188 pixels" : "there is no memory for it");
        return 0;
    }
    BITMAPINFOHEADER* target = static_cast<BITMAPINFOHEADER*>(GlobalLock(composed));
    BYTE* bits = image::PictureBits(target);
    std::memset(bits, LOBYTE(fill), target->biSizeImage);
    const BITMAPINFOHEADER* source = static_cast<const BITMAPINFOHEADER*>(GlobalLock(picture));
    // A picture larger than the screen gets a negative offset and is clipped evenly: 800 on 640
    // starts at -80. Key 0 lets the fill show through pixels of index 0.
    DrawDibTransparent(target, bits, static_cast<int16_t>((newWidth - pictureWidth) / 2),
                       static_cast<int16_t>((newHeight - pictureHeight) / 2), image::PictureBits(source), source, 0);
    GlobalUnlock(picture);
    GlobalUnlock(composed);
    if (dib) GlobalFree(dib);
    dib = composed;
    width = newWidth;
    height = newHeight;
    return 1;
}

void BackgroundImage::RestoreAll() {
    if (!valid || !dib) return;
    ClearDirtyRects();
    Restore(0, 0, width, height);
}

// The parameters hide the members of the same names: here they are the rectangle's size, and x and
// y serve for both image and frame.
void BackgroundImage::Restore(int16_t x, int16_t y, int16_t width, int16_t height) {
    if (!valid) return;
    const BITMAPINFOHEADER* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
    CopyRectToFrame(header, x, y, width, height);
    GlobalUnlock(dib);
}
