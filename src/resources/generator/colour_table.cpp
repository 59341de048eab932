// The shared colour table and the nearest-colour search the pictures are
// quantised with.
//
//   0        (8, 8, 8), the ground
//   1        a near-black for the faintest edges of the clock on its ground
//   2-62     chrome, dark to bright (the bezel, bells, hammer and feet)
//   63       a green for the alarm hand's tip; no picture uses it
//   64-95    the dial blending into the cream of the numerals and marks
//   96-126   the dial's deep blue, dark to light
//   127      the yellow (255, 217, 27) of the second hand and the alarm
//   128-143  the dark rim blending into the yellow ground
//   144-191  the red enamel of the case, dark to its highlight
//   192-207  the dark rim blending into the enamel
//   208-223  the shaded rim of the dial blending into the bezel's chrome
//   224-254  the dark rim blending into bright chrome
//   255      white
#include <algorithm>
#include <cmath>

#include "src/resources/generator/artwork.h"

namespace artwork {

namespace {

Rgb Ramp(const Rgb* stops, int count, double t) {
    t = std::clamp(t, 0.0, 1.0) * (count - 1);
    const int i = std::min(static_cast<int>(t), count - 2);
    return Mix(stops[i], stops[i + 1], t - i);
}

Rgb Rounded(Rgb c) { return Rgb{std::round(c.r), std::round(c.g), std::round(c.b)}; }

ColourTable Build() {
    ColourTable table;
    auto& e = table.entries;
    e[GroundIndex] = Rgb{8, 8, 8};
    e[1] = Rgb{14, 14, 15};
    for (int i = 2; i <= 62; ++i) {
        e[i] = Chrome((i - 2) / 60.0);
    }
    e[AlarmKeyIndex] = Rgb{40, 224, 72};
    for (int i = 64; i <= 95; ++i) {
        e[i] = Mix(DialMid(), Cream, (i - 63) / 32.0);
    }
    // The dial's shades run from its shaded rim to its lit middle.
    for (int i = 96; i <= 126; ++i) {
        e[i] = Dial(0.05 + 0.7 * (i - 96) / 30.0);
    }
    e[YellowIndex] = Yellow;
    for (int i = 128; i <= 143; ++i) {
        e[i] = Mix(EdgeDark, Yellow, (i - 127) / 17.0);
    }
    for (int i = 144; i <= 191; ++i) {
        e[i] = Enamel((i - 144) / 47.0);
    }
    for (int i = 192; i <= 207; ++i) {
        e[i] = Mix(EdgeDark, Enamel(0.55), (i - 191) / 17.0);
    }
    for (int i = 208; i <= 223; ++i) {
        e[i] = Mix(Dial(0.2), Chrome(0.6), (i - 207) / 17.0);
    }
    for (int i = 224; i <= 254; ++i) {
        e[i] = Mix(EdgeDark, Chrome(1.0), (i - 223) / 32.0);
    }
    e[WhiteIndex] = Rgb{255, 255, 255};
    for (Rgb& c : e) {
        c = Rounded(c);
    }
    return table;
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) { return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Chrome(double shade) {
    static const Rgb stops[] = {{22, 22, 26},    {58, 60, 68},    {110, 114, 124},
                                {170, 174, 184}, {218, 222, 230}, {248, 250, 252}};
    return Ramp(stops, 6, shade);
}

Rgb Enamel(double shade) {
    static const Rgb stops[] = {{34, 4, 8},    {96, 10, 18},    {158, 18, 28},  {204, 30, 38},
                                {232, 70, 70}, {250, 170, 160}, {255, 236, 228}};
    return Ramp(stops, 7, shade);
}

Rgb Dial(double shade) {
    static const Rgb stops[] = {{8, 12, 30}, {14, 24, 62}, {24, 40, 96}, {38, 60, 128}};
    return Ramp(stops, 4, shade);
}

Rgb DialMid() { return Dial(0.55); }

const ColourTable& SharedColours() {
    static const ColourTable table = Build();
    return table;
}

int NearestIndex(const ColourTable& table, Rgb colour, int refusedA, int refusedB) {
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < 256; ++i) {
        if (i == refusedA || i == refusedB) continue;
        const Rgb& e = table.entries[i];
        const double dr = e.r - colour.r, dg = e.g - colour.g, db = e.b - colour.b;
        const double d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace artwork
