// Packs an indexed picture as the data of a BITMAP resource.
#include "src/resources/generator/artwork.h"

namespace artwork {

// The two small writers append a value low byte first whatever the machine's own byte order, and
// the icon and PNG code share them. PackDib uses them for a 40-byte header, then adds 256
// four-byte palette entries and the pixel rows, with no file header in front.
void PutLittle16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void PutLittle32(std::vector<uint8_t>& out, uint32_t value) {
    PutLittle16(out, value & 0xFFFF);
    PutLittle16(out, value >> 16);
}

std::vector<uint8_t> PackDib(const IndexedPicture& picture, const ColourTable& table) {
    // Each row must fill a multiple of four bytes: a width of 357 gives 360, and 360 stays as it
    // is.
    const uint32_t stride = (static_cast<uint32_t>(picture.width) + 3) & ~3u;
    const uint32_t imageSize = stride * static_cast<uint32_t>(picture.height);
    std::vector<uint8_t> out;
    PutLittle32(out, 40);
    PutLittle32(out, static_cast<uint32_t>(picture.width));
    PutLittle32(out, static_cast<uint32_t>(picture.height));  // positive: bottom-up
    PutLittle16(out, 1);
    PutLittle16(out, 8);
    PutLittle32(out, 0);  // BI_RGB
    PutLittle32(out, imageSize);
    PutLittle32(out, 2835);  // 72 dots per inch
    PutLittle32(out, 2835);
    PutLittle32(out, 256);
    PutLittle32(out, 0);
    for (const Rgb& c : table.entries) {
        // The casts cut off fractions, which loses nothing with the shared table, whose entries
        // are already rounded.
        out.push_back(static_cast<uint8_t>(c.b));
        out.push_back(static_cast<uint8_t>(c.g));
        out.push_back(static_cast<uint8_t>(c.r));
        out.push_back(0);
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        const uint8_t* row = picture.pixels.data() + static_cast<size_t>(y) * picture.width;
        out.insert(out.end(), row, row + picture.width);
        out.insert(out.end(), stride - static_cast<uint32_t>(picture.width), 0);
    }
    return out;
}

}  // namespace artwork
