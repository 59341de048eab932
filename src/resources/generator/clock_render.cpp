// Renders the clock with many samples per pixel, so that every edge is
// smoothed, and quantises it to the shared colour table.
#include "src/resources/generator/artwork.h"
#include "src/resources/generator/clock_scene.h"

namespace artwork {

// Samples the clock scene on a grid inside each pixel, keeping the clock's colour apart from the
// share of the pixel it covers. Quantise then lays that image over a ground colour and turns it
// into table indices, while SolidPicture makes a picture of one index. Rows run from the top down
// throughout.
CoverageImage RenderClock(int width, int height, double cx, double cy, double scale, int samples,
                          const SceneOptions& options) {
    CoverageImage image;
    image.width = width;
    image.height = height;
    image.colour.assign(static_cast<size_t>(width) * height, Rgb{});
    image.cover.assign(static_cast<size_t>(width) * height, 0.0);
    const double total = static_cast<double>(samples) * samples;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgb sum;
            int hits = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of their cells: with 4 a side, at 0.125, 0.375,
                    // 0.625 and 0.875 of the pixel. The result is in design units with the dial's
                    // centre at the origin.
                    const double px = (x + (sx + 0.5) / samples - cx) / scale;
                    const double py = (y + (sy + 0.5) / samples - cy) / scale;
                    Rgb c;
                    if (ClockColourAt(px, py, options, &c)) {
                        sum.r += c.r;
                        sum.g += c.g;
                        sum.b += c.b;
                        ++hits;
                    }
                }
            }
            const size_t i = static_cast<size_t>(y) * width + x;
            if (hits > 0) {
                // Divides by the hits, not by all samples: with 4 hits of 16 the pixel keeps the
                // clock's full colour and a cover of 0.25. Dividing by 16 would count the ground
                // twice once Quantise mixes it in.
                image.colour[i] = Rgb{sum.r / hits, sum.g / hits, sum.b / hits};
                image.cover[i] = hits / total;
            }
        }
    }
    return image;
}

IndexedPicture Quantise(const CoverageImage& image, Rgb ground, int groundIndex, int refusedIndex) {
    const ColourTable& table = SharedColours();
    IndexedPicture picture;
    picture.width = image.width;
    picture.height = image.height;
    picture.pixels.resize(image.colour.size());
    for (size_t i = 0; i < image.colour.size(); ++i) {
        const double cover = image.cover[i];
        // Bare ground gets its index directly, so it cannot land on a neighbouring entry through
        // the colour search.
        if (cover <= 0) {
            picture.pixels[i] = static_cast<uint8_t>(groundIndex);
            continue;
        }
        const Rgb seen = Mix(ground, image.colour[i], cover);
        // The normal picture's key is its ground: nothing of the clock may
        // take that index, however dark.
        const int refusedGround = groundIndex == GroundIndex ? GroundIndex : -1;
        // On another ground, such as YellowIndex, the first refusal is -1 and the clock may share
        // the ground's index; only refusedIndex is barred.
        picture.pixels[i] = static_cast<uint8_t>(NearestIndex(table, seen, refusedGround, refusedIndex));
    }
    return picture;
}

IndexedPicture SolidPicture(int width, int height, int index) {
    IndexedPicture picture;
    picture.width = width;
    picture.height = height;
    // The index is stored in a byte, so it must lie from 0 to 255.
    picture.pixels.assign(static_cast<size_t>(width) * height, static_cast<uint8_t>(index));
    return picture;
}

}  // namespace artwork
