// Telling the user when a picture's own colours are not what the screen
// shows: the screen takes its whole palette from the background picture,
// and every other picture's indices are shown through that table, so a
// clock recoloured on its own would change nothing visible.
#include <cstdio>

#include "src/image/image.h"
#include "src/image/picture_read.h"

namespace {

constexpr size_t WhereSize = 300;  // "the picture file " and a path

bool SameColour(const RGBQUAD& a, const RGBQUAD& b) {
    return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

// Whether a pixel of the picture has another colour on the screen than in
// the picture. Indices 0 and 255 are black and white whatever any table says.
bool ShowsOtherColours(const BITMAPINFOHEADER* picture, const RGBQUAD* screen) {
    bool used[256] = {};
    const BYTE* bits = image::PictureBits(picture);
    DWORD stride = DibStride(int16_t(picture->biWidth), 8);
    for (int16_t row = 0; row < image::PictureRows(picture); ++row) {
        for (LONG x = 0; x < picture->biWidth; ++x) used[bits[DWORD(row) * stride + DWORD(x)]] = true;
    }
    RGBQUAD own[256];
    image::CopyColourTable(picture, own);
    for (int index = 1; index < 255; ++index) {
        if (used[index] && !SameColour(own[index], screen[index])) return true;
    }
    return false;
}

// Where the saver takes the picture of the name from, as a message names it.
void Describe(LPCSTR name, char* where) {
    HGLOBAL block = image::FindPictureQuietly(name, image::Depth::EightBit, where, WhereSize);
    if (block) GlobalFree(block);
}

}  // namespace

void ReportUnsharedColours(const RGBQUAD* screen, LPCSTR screenName, LPCSTR name) {
    // A kept picture is read where it lies; another is read again, and only
    // while it is compared, so that start-up holds no second copy for long.
    bool kept = false;
    HGLOBAL block = image::KeptPictureBlock(name, &kept);
    char where[WhereSize];
    if (!kept) block = image::FindPictureQuietly(name, image::Depth::EightBit, where, WhereSize);
    if (!block) return;
    bool differs = ShowsOtherColours(static_cast<const BITMAPINFOHEADER*>(GlobalLock(block)), screen);
    GlobalUnlock(block);
    if (!kept) GlobalFree(block);
    if (!differs) return;
    if (kept) Describe(name, where);
    char screenWhere[WhereSize];
    Describe(screenName, screenWhere);
    std::fprintf(stderr,
                 "tindo: %s has other colours than %s; the screen takes all its colours from %s, so %s is shown in "
                 "those\n",
                 where, screenWhere, screenName, name);
}
