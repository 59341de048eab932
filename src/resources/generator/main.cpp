// make_artwork FONT OUTPUT.cpp ICON.png: draws the four pictures, the beep
// and the icon and writes them as a C++ source, and the desktop's 48 x 48
// icon as a PNG.
// make_artwork --glyphs OUTPUT.cpp FONT POINTS [FONT POINTS]...: renders
// the dialog text's faces and writes GDI's glyph table.
// The same fonts give the same bytes on every run.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "src/resources/generator/artwork.h"

using namespace artwork;

namespace {

// The design's centre is pixel (179, 177) of "clock.bmp", (180, 177) of
// "clock2.bmp": the middle of those pixels, where the hands turn.
CoverageImage DrawClock(int width, int height, double cx, double cy, const std::string& font, std::string* error) {
    CoverageImage image = RenderClock(width, height, cx, cy, 1.0, 6, SceneOptions{});
    if (!DrawNumerals(image, cx, cy, font, error)) image.width = 0;
    return image;
}

constexpr const char* kUsage =
    "usage: make_artwork FONT OUTPUT.cpp ICON.png\n"
    "       make_artwork --glyphs OUTPUT.cpp FONT POINTS [FONT POINTS]...\n";

int MakeGlyphs(int argc, char** argv) {
    if (argc < 5 || argc % 2 == 0) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::vector<FaceRequest> faces;
    for (int i = 3; i + 1 < argc; i += 2) {
        const int points = std::atoi(argv[i + 1]);
        if (points <= 0) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        faces.push_back({argv[i], points});
    }
    std::string error;
    if (!WriteGlyphTable(argv[2], faces, &error)) {
        std::fprintf(stderr, "make_artwork: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--glyphs") {
        return MakeGlyphs(argc, argv);
    }
    if (argc != 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string font = argv[1];
    std::string error;
    const CoverageImage clock = DrawClock(360, 355, 179.5, 177.5, font, &error);
    const CoverageImage alarmClock = DrawClock(360, 357, 180.5, 177.5, font, &error);
    if (clock.width == 0 || alarmClock.width == 0) {
        std::fprintf(stderr, "make_artwork: %s\n", error.c_str());
        return 1;
    }
    const ColourTable& table = SharedColours();
    SceneOptions icon;
    icon.icon = true;
    // The desktop's icon is the program's, drawn at its own size.
    const CoverageImage small = RenderClock(32, 32, 16, 16, 32.0 / 362, 12, icon);
    const CoverageImage desktop = RenderClock(48, 48, 24, 24, 48.0 / 362, 12, icon);

    const std::vector<NamedBlob> blobs = {
        {"BackgroundPicture", PackDib(SolidPicture(640, 480, GroundIndex), table)},
        {"ClockPicture", PackDib(Quantise(clock, table.entries[GroundIndex], GroundIndex, -1), table)},
        {"AlarmBackgroundPicture", PackDib(SolidPicture(640, 480, YellowIndex), table)},
        {"AlarmClockPicture", PackDib(Quantise(alarmClock, Yellow, YellowIndex, AlarmKeyIndex), table)},
        {"BeepWave", MakeBeep()},
        {"ClockIcon", MakeIcon(small, Rgb{255, 255, 255})},
    };
    if (!WriteSource(argv[2], blobs)) {
        std::fprintf(stderr, "make_artwork: cannot write %s\n", argv[2]);
        return 1;
    }
    if (!WriteBytes(argv[3], MakePng(desktop))) {
        std::fprintf(stderr, "make_artwork: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
