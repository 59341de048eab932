// Checks a screenshot of the running saver (a binary PPM) against the
// program's own clock picture: the face with its hands' centre at the
// screen's centre, every pixel in the colour its index has in the picture's
// table (index 0 black and 255 white, as the frame palette has them), black
// everywhere else. Where the hands may lie (8 to 140 pixels from their
// centre: they begin 10 pixels out, and the rounded corners and outline of
// the second hand's tail come within 9) a pixel need only be a colour of the
// palette.
// Usage: screen_check SHOT.ppm; prints "ok" or what differs, exit 0 or 1.
#include <cstdio>
#include <cstring>
#include <set>
#include <vector>

#include "src/resources/resources.h"
#include "win16/windows.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> bits;  // bottom-up rows
    int stride = 0;
    uint32_t colours[256] = {};

    int At(int x, int y) const { return bits[size_t((height - 1 - y) * stride + x)]; }
};

bool LoadClock(Picture* p) {
    HRSRC found = FindResource(HINSTANCE(1), "clock.bmp", RT_BITMAP);
    HGLOBAL loaded = LoadResource(HINSTANCE(1), found);
    const uint8_t* start = static_cast<const uint8_t*>(LockResource(loaded));
    if (!start) return false;
    // A copy, so that the resource goes at once.
    const std::vector<uint8_t> resource(start, start + SizeofResource(HINSTANCE(1), found));
    FreeResource(loaded);
    const uint8_t* data = resource.data();
    if (data[0] == 'B' && data[1] == 'M') data += 14;
    BITMAPINFOHEADER header;
    std::memcpy(&header, data, sizeof header);
    if (header.biBitCount != 8 || header.biHeight <= 0) return false;
    int used = header.biClrUsed ? int(header.biClrUsed) : 256;
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(data + header.biSize);
    for (int i = 0; i < used && i < 256; ++i) {
        p->colours[i] = uint32_t(table[i].rgbRed) << 16 | uint32_t(table[i].rgbGreen) << 8 | table[i].rgbBlue;
    }
    p->colours[0] = 0x000000;
    p->colours[255] = 0xFFFFFF;
    p->width = int(header.biWidth);
    p->height = int(header.biHeight);
    p->stride = (p->width + 3) & ~3;
    const uint8_t* bits = data + header.biSize + 4 * used;
    p->bits.assign(bits, resource.data() + resource.size());
    return true;
}

bool ReadPpm(const char* path, int* width, int* height, std::vector<uint32_t>* pixels) {
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    int maxval = 0;
    bool ok = std::fscanf(f, "P6 %d %d %d", width, height, &maxval) == 3 && maxval == 255 && std::fgetc(f) != EOF;
    std::vector<uint8_t> rgb(ok ? size_t(*width) * size_t(*height) * 3 : 0);
    ok = ok && std::fread(rgb.data(), 1, rgb.size(), f) == rgb.size();
    std::fclose(f);
    pixels->resize(rgb.size() / 3);
    for (size_t i = 0; i < pixels->size(); ++i) {
        (*pixels)[i] = uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: screen_check SHOT.ppm\n", stderr);
        return 2;
    }
    RegisterProgramResources();
    Picture clock;
    if (!LoadClock(&clock)) {
        std::puts("no 8-bit clock.bmp among the program's pictures");
        return 1;
    }
    int width = 0, height = 0;
    std::vector<uint32_t> screen;
    if (!ReadPpm(argv[1], &width, &height, &screen)) {
        std::printf("cannot read %s\n", argv[1]);
        return 1;
    }
    const int pivotX = 179, pivotY = 177;
    const int left = width / 2 - pivotX, top = height / 2 - pivotY;
    std::set<uint32_t> palette(clock.colours, clock.colours + 256);
    long outsideLit = 0, faceWrong = 0, handsForeign = 0, handPixels = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t shown = screen[size_t(y) * size_t(width) + size_t(x)];
            int cx = x - left, cy = y - top;
            if (cx < 0 || cy < 0 || cx >= clock.width || cy >= clock.height) {
                if (shown != 0 && outsideLit++ == 0) firstX = x, firstY = y;
                continue;
            }
            uint32_t expected = clock.colours[clock.At(cx, cy)];
            int dx = cx - pivotX, dy = cy - pivotY;
            int d2 = dx * dx + dy * dy;
            if (d2 >= 8 * 8 && d2 <= 140 * 140) {
                if (shown != expected) ++handPixels;
                if (!palette.count(shown)) ++handsForeign;
            } else if (shown != expected && faceWrong++ == 0 && outsideLit == 0) {
                firstX = x, firstY = y;
            }
        }
    }
    if (outsideLit || faceWrong || handsForeign) {
        std::printf("%ld lit pixels outside the face, %ld face pixels wrong, %ld hand pixels not of the palette; "
                    "first at %d,%d\n",
                    outsideLit, faceWrong, handsForeign, firstX, firstY);
        return 1;
    }
    std::printf("ok: face at %d,%d on %d x %d, %ld pixels where the hands may lie differ from the face\n", left, top,
                width, height, handPixels);
    return 0;
}
