// "MY_ICON": a 32 x 32 clock face at ten past ten, drawn when the resources
// are registered. The resource holds a Windows icon image: a
// BITMAPINFOHEADER of twice the icon's height, the 32-bit colour rows from
// the bottom up, then the 1-bit transparency mask.
#include <array>
#include <cmath>
#include <cstring>

#include "src/resources/icon.h"
#include "win16/kernel/builtin.h"
#include "win16/windows.h"

namespace {

constexpr int kSize = 32;
constexpr size_t kColourBytes = kSize * kSize * 4;
constexpr size_t kMaskBytes = kSize * kSize / 8;
constexpr size_t kImageBytes = sizeof(BITMAPINFOHEADER) + kColourBytes + kMaskBytes;

std::array<BYTE, kImageBytes> image;

// Distance from p to the segment from the centre along angle (degrees
// clockwise from twelve) for length pixels.
double HandDistance(double px, double py, double angle, double length) {
    const double radians = angle * 3.14159265358979 / 180.0;
    const double dx = std::sin(radians);
    const double dy = -std::cos(radians);
    double along = px * dx + py * dy;
    along = along < 0 ? 0 : (along > length ? length : along);
    return std::hypot(px - along * dx, py - along * dy);
}

// The colour at a pixel as 0xAARRGGBB, alpha 0 where the icon is transparent.
DWORD PixelAt(int x, int y) {
    const double px = x + 0.5 - kSize / 2.0;
    const double py = y + 0.5 - kSize / 2.0;
    const double r = std::hypot(px, py);
    if (r > 15.5) {
        return 0;
    }
    if (r > 13.5) {
        return 0xFF000080;  // navy rim
    }
    if (r < 1.6) {
        return 0xFFC00000;  // red pivot
    }
    if (HandDistance(px, py, 300, 7) < 1.1 || HandDistance(px, py, 60, 11) < 0.8) {
        return 0xFF000000;
    }
    for (int hour = 0; hour < 12; ++hour) {
        const double a = hour * 30 * 3.14159265358979 / 180.0;
        if (std::hypot(px - 11.5 * std::sin(a), py + 11.5 * std::cos(a)) < (hour % 3 == 0 ? 1.2 : 0.7)) {
            return 0xFF000080;
        }
    }
    return 0xFFFFFFF0;  // ivory face
}

void DrawImage() {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = kSize;
    header.biHeight = kSize * 2;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    header.biSizeImage = kColourBytes + kMaskBytes;
    std::memcpy(image.data(), &header, sizeof header);
    BYTE* colour = image.data() + sizeof header;
    BYTE* mask = colour + kColourBytes;
    for (int y = 0; y < kSize; ++y) {
        const int row = kSize - 1 - y;  // bottom-up
        for (int x = 0; x < kSize; ++x) {
            const DWORD argb = PixelAt(x, y);
            BYTE* p = colour + (row * kSize + x) * 4;
            p[0] = static_cast<BYTE>(argb);
            p[1] = static_cast<BYTE>(argb >> 8);
            p[2] = static_cast<BYTE>(argb >> 16);
            p[3] = static_cast<BYTE>(argb >> 24);
            if ((argb >> 24) == 0) {
                mask[row * (kSize / 8) + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
            }
        }
    }
}

}  // namespace

void RegisterIcon() {
    DrawImage();
    static const ResourceEntry entry{RT_ICON, "MY_ICON", image.data(), kImageBytes};
    RegisterResources(&entry, 1);
}
