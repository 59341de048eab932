// A picture file in the installation directory, read through LoadDib and,
// when it loads, drawn with DrawDibTransparent into frame buffers of both
// row orders at places that clip it on every side, and drawn into in turn.
// Every buffer is exactly as large as its header says, so that the
// sanitizer sees any byte read or written past an image.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <cstring>
#include <vector>

#include "src/image/image.h"
#include "src/settings/settings.h"
#include "tests/fuzz/scratch_files.h"

namespace {

constexpr int16_t FrameWidth = 37;  // not a multiple of 4: rows are padded
constexpr int16_t FrameHeight = 23;
constexpr BYTE Key = 0xFE;

struct Image {
    BITMAPINFOHEADER header{};
    std::vector<BYTE> bits;

    Image(int16_t width, int16_t height, bool bottomUp, BYTE fill) {
        header.biSize = sizeof header;
        header.biWidth = width;
        header.biHeight = bottomUp ? height : -height;
        header.biPlanes = 1;
        header.biBitCount = 8;
        bits.assign(size_t(DibStride(width, 8)) * size_t(height), fill);
        header.biSizeImage = DWORD(bits.size());
    }
};

int16_t Clamp16(int32_t value) { return int16_t(std::clamp<int32_t>(value, -32768, 32767)); }

// Corners, centre and edges of the destination, with the picture half out.
void DrawEverywhere(Image& frame, const BITMAPINFOHEADER* picture, const BYTE* bits) {
    const int32_t w = int16_t(picture->biWidth);
    const int32_t h = std::abs(int32_t(int16_t(picture->biHeight)));
    const int32_t xs[] = {0, -w / 2, (FrameWidth - w) / 2, FrameWidth - w / 2, -w + 1, FrameWidth - 1};
    const int32_t ys[] = {0, -h / 2, (FrameHeight - h) / 2, FrameHeight - h / 2, -h + 1, FrameHeight - 1};
    for (size_t i = 0; i < std::size(xs); ++i) {
        DrawDibTransparent(&frame.header, frame.bits.data(), Clamp16(xs[i]), Clamp16(ys[i]), bits, picture, Key);
        DrawDibTransparent(&frame.header, frame.bits.data(), Clamp16(xs[i]), Clamp16(ys[5 - i]), bits, picture, Key);
    }
}

// A small sprite drawn into the loaded picture, which is then the destination.
void DrawInto(BITMAPINFOHEADER* picture, BYTE* bits) {
    Image sprite(5, 3, true, 0x11);
    sprite.bits[2] = Key;
    const int32_t w = int16_t(picture->biWidth);
    const int32_t h = std::abs(int32_t(int16_t(picture->biHeight)));
    const int32_t places[][2] = {{0, 0}, {-2, -1}, {w - 3, h - 2}, {w / 2, h / 2}, {w - 1, -2}};
    for (const auto& place : places) {
        DrawDibTransparent(picture, bits, Clamp16(place[0]), Clamp16(place[1]), sprite.bits.data(), &sprite.header,
                           Key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFiles scratch;
    static Image bottomUp(FrameWidth, FrameHeight, true, 0);
    static Image topDown(FrameWidth, FrameHeight, false, 0);
    std::snprintf(Settings.InstallDir, sizeof Settings.InstallDir, "%s", scratch.path().c_str());
    scratch.Write("fuzz.bmp", data, size);

    HGLOBAL block = LoadDib("fuzz.bmp");
    if (!block) return 0;
    auto* picture = static_cast<BITMAPINFOHEADER*>(GlobalLock(block));
    // The block's own count of colours says where its pixels begin.
    BYTE* bits = reinterpret_cast<BYTE*>(picture) + picture->biSize + 4 * picture->biClrUsed;
    DrawEverywhere(bottomUp, picture, bits);
    DrawEverywhere(topDown, picture, bits);
    DrawInto(picture, bits);
    GlobalUnlock(block);
    GlobalFree(block);
    return 0;
}
