// "MY_ICON": the same clock, hands at ten past ten, shrunk to 32 x 32.
#include <cmath>

#include "src/resources/generator/artwork.h"

namespace artwork {

namespace {

constexpr int Side = 32;

}  // namespace

std::vector<uint8_t> MakeIcon(const CoverageImage& clock, Rgb backdrop) {
    std::vector<uint8_t> out;
    PutLittle32(out, 40);
    PutLittle32(out, Side);
    PutLittle32(out, Side * 2);
    PutLittle16(out, 1);
    PutLittle16(out, 32);
    PutLittle32(out, 0);
    PutLittle32(out, Side * Side * 4 + Side * Side / 8);
    for (int i = 0; i < 4; ++i) PutLittle32(out, 0);
    std::vector<uint8_t> mask(Side * Side / 8, 0);
    for (int y = Side - 1; y >= 0; --y) {
        for (int x = 0; x < Side; ++x) {
            const size_t i = static_cast<size_t>(y) * Side + x;
            const double cover = clock.cover[i];
            // The mask is all or nothing: a pixel the clock half covers is
            // shown, blended with the backdrop the icon is seen on.
            const Rgb c = Mix(backdrop, clock.colour[i], cover);
            out.push_back(static_cast<uint8_t>(std::lround(c.b)));
            out.push_back(static_cast<uint8_t>(std::lround(c.g)));
            out.push_back(static_cast<uint8_t>(std::lround(c.r)));
            out.push_back(cover >= 0.25 ? 255 : 0);
            if (cover < 0.25) mask[static_cast<size_t>(Side - 1 - y) * (Side / 8) + x / 8] |= 0x80 >> (x % 8);
        }
    }
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

}  // namespace artwork
