/*
 * Makes the test pictures in memory, turns them into BITMAP resource bytes and registers them
 * under the names the program loads. A picture is computed as top-down indices by Make, packed
 * bottom-up by Encode and handed over by Register. The registered entry points into the encoded
 * bytes, so these are kept in static storage. FixtureColours gives the colours stored in a
 * picture, FrameColour what the same index shows on the screen.
 */
#include "tests/shell/fixture_pictures.h"

#include <cstring>

#include "win16/kernel/builtin.h"

namespace {

// Calls index once for each pixel, row by row from the top. It is a plain function pointer, so a
// lambda passed here must capture nothing.
FixturePicture Make(int width, int height, uint8_t (*index)(int x, int y)) {
    FixturePicture p{width, height, FixtureColours(), {}};
    p.indices.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p.indices[size_t(y) * size_t(width) + size_t(x)] = index(x, y);
        }
    }
    return p;
}

// As a BITMAP resource holds it: the info header, the colours, the rows
// bottom-up, each padded to four bytes.
std::vector<uint8_t> Encode(const FixturePicture& p) {
    // Rounds the width up to a multiple of four: 10 gives 12, while 360 stays 360.
    size_t stride = (size_t(p.width) + 3) & ~size_t(3);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = p.width;
    // A positive height marks the rows as bottom-up, which the copy loop below must match.
    header.biHeight = p.height;
    header.biPlanes = 1;
    header.biBitCount = 8;
    header.biCompression = BI_RGB;
    header.biSizeImage = DWORD(stride * size_t(p.height));
    header.biClrUsed = 256;
    // Zero filling also sets the padding bytes at the row ends, which the row copies leave
    // untouched.
    std::vector<uint8_t> bytes(sizeof header + 256 * sizeof(RGBQUAD) + header.biSizeImage, 0);
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, p.colours.data(), 256 * sizeof(RGBQUAD));
    uint8_t* bits = bytes.data() + sizeof header + 256 * sizeof(RGBQUAD);
    for (int y = 0; y < p.height; ++y) {
        // Row 0 of the picture goes to the last row of the bits, row height - 1 to the first.
        std::memcpy(bits + size_t(p.height - 1 - y) * stride, &p.indices[size_t(y) * size_t(p.width)],
                    size_t(p.width));
    }
    return bytes;
}

void Register(LPCSTR name, const std::vector<uint8_t>& bytes) {
    // The entry holds the address of the bytes, not a copy, so the caller's vector must outlive
    // the registration.
    ResourceEntry entry{RT_BITMAP, name, bytes.data(), DWORD(bytes.size())};
    RegisterResources(&entry, 1);
}

}  // namespace

std::vector<RGBQUAD> FixtureColours() {
    std::vector<RGBQUAD> colours(256);
    for (int i = 0; i < 256; ++i) {
        // RGBQUAD is ordered blue, green, red. Entry 200 has blue 1400 mod 256 = 120, green 55 and
        // red 200.
        colours[size_t(i)] = RGBQUAD{BYTE(i * 7), BYTE(255 - i), BYTE(i), 0};
    }
    colours[0] = RGBQUAD{8, 8, 8, 0};
    colours[255] = RGBQUAD{3, 2, 1, 0};
    return colours;
}

uint32_t FrameColour(int index) {
    // The frame palette forces its first and last entries to black and white, whatever the picture
    // stores there. Index 200 gives 0xC83778.
    if (index == 0) return 0x000000;
    if (index == 255) return 0xFFFFFF;
    return uint32_t(index) << 16 | uint32_t(255 - index) << 8 | uint32_t((index * 7) & 0xFF);
}

const FixturePicture& FixtureBackground() {
    static const FixturePicture p =
        Make(640, 480, [](int x, int y) { return uint8_t(1 + ((x / 40 + y / 30) % 8) * 16); });
    return p;
}

const FixturePicture& FixtureClock() {
    static const FixturePicture p = Make(360, 355, [](int x, int y) {
        int dx = x - 179, dy = y - 177;
        if (dx == 0 && dy == 0) return uint8_t(FIXTURE_CENTRE_INDEX);
        // The disc has radius 150 and fits inside the picture, from x 29 to 329 and y 27 to 327;
        // the corners stay index 0, which is see-through.
        return dx * dx + dy * dy <= 150 * 150 ? uint8_t(FIXTURE_FACE_INDEX) : uint8_t(0);
    });
    return p;
}

void RegisterFixturePictures() {
    static const std::vector<uint8_t> background = Encode(FixtureBackground());
    static const std::vector<uint8_t> clock = Encode(FixtureClock());
    Register("b.bmp", background);
    Register("clock.bmp", clock);
}

FixturePicture PlainPicture(int width, int height, uint8_t index) {
    return FixturePicture{width, height, FixtureColours(), std::vector<uint8_t>(size_t(width) * size_t(height), index)};
}

void RegisterPlainPicture(LPCSTR name, int width, int height, uint8_t index) {
    static std::vector<std::vector<uint8_t>> kept;
    // When kept grows, its inner vectors are moved and their buffers stay where they are, so
    // addresses registered earlier remain valid.
    kept.push_back(Encode(PlainPicture(width, height, index)));
    Register(name, kept.back());
}

void RegisterDamagedPicture(LPCSTR name) {
    // Nine bytes, fewer than the 40 of the info header alone.
    static const std::vector<uint8_t> damaged = {'B', 'M', 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3};
    Register(name, damaged);
}
