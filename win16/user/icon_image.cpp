// Reading icon resources, and the system's own error icon.
#include "win16/user/icon_image.h"

#include <cmath>
#include <cstring>

#include "win16/gdi/gdi.h"
#include "win16/kernel/kernel.h"

namespace dialogs {

bool DecodeIconImage(const BYTE* data, DWORD size, IconPixels* icon) {
    BITMAPINFOHEADER header;
    if (!data || size < sizeof header) {
        return false;
    }
    // Copied out because resource bytes need not be aligned for the struct.
    std::memcpy(&header, data, sizeof header);
    const LONG side = header.biWidth;
    // The height covers colour rows and mask rows, hence twice the side. All checks come before
    // the icon is written to, so a refusal leaves it untouched.
    if (header.biSize < sizeof header || header.biBitCount != 32 || side <= 0 || side > 256 ||
        header.biHeight != side * 2) {
        return false;
    }
    const size_t colourBytes = static_cast<size_t>(side) * side * 4;
    // Mask rows are padded to 32 bits: a side of 48 gives 79 / 32 * 4 = 8 bytes, though 6 would
    // hold the bits.
    const size_t maskStride = static_cast<size_t>((side + 31) / 32 * 4);
    if (size < header.biSize + colourBytes + maskStride * side) {
        return false;
    }
    const BYTE* colour = data + header.biSize;
    const BYTE* mask = colour + colourBytes;
    icon->side = static_cast<int16_t>(side);
    icon->argb.assign(static_cast<size_t>(side) * side, 0);
    for (LONG y = 0; y < side; ++y) {
        const LONG row = side - 1 - y;  // stored bottom-up
        for (LONG x = 0; x < side; ++x) {
            const BYTE* p = colour + (static_cast<size_t>(row) * side + x) * 4;
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 with 0x80 >> 2 = 0x20.
            const bool transparent = mask[static_cast<size_t>(row) * maskStride + x / 8] & (0x80 >> (x % 8));
            // Bytes are stored blue, green, red. The fourth is ignored, because transparency comes
            // from the mask alone.
            const uint32_t rgb = static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
            icon->argb[static_cast<size_t>(y) * side + x] = transparent ? 0 : (0xFF000000u | rgb);
        }
    }
    return true;
}

bool LoadIconImage(HINSTANCE instance, HRSRC resource, IconPixels* icon) {
    if (!resource) {
        return false;
    }
    HGLOBAL loaded = LoadResource(instance, resource);
    const bool decoded =
        DecodeIconImage(static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(instance, resource), icon);
    // Only after decoding, which reads the locked bytes and copies the pixels out.
    GlobalUnlock(loaded);
    FreeResource(loaded);
    return decoded;
}

const IconPixels& ErrorIcon() {
    // Drawn on the first call and shared by later ones.
    static const IconPixels icon = [] {
        IconPixels made;
        made.side = 32;
        made.argb.assign(32 * 32, 0);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Measured from the pixel's middle, so columns 0 and 31 lie at -15.5 and 15.5 and
                // the disc is symmetrical.
                const double px = x + 0.5 - 16;
                const double py = y + 0.5 - 16;
                const double r = std::hypot(px, py);
                uint32_t pixel = 0;
                if (r <= 15.5) {
                    // The outermost pixel of the disc is a black rim.
                    pixel = r > 14.5 ? 0xFF000000u : 0xFFFF0000u;
                    // The arms follow the two diagonals, each about 3 pixels thick (2 * 2.2 /
                    // 1.41), and end at radius 9.5, short of the rim.
                    const bool onCross = std::fabs(px - py) < 2.2 || std::fabs(px + py) < 2.2;
                    if (onCross && r < 9.5) {
                        pixel = 0xFFFFFFFFu;
                    }
                }
                made.argb[static_cast<size_t>(y) * 32 + x] = pixel;
            }
        }
        return made;
    }();
    return icon;
}

}  // namespace dialogs
