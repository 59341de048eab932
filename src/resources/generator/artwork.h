// The build-time generator of the program's pictures, beep and icon, of
// the desktop's icon file, and of the dialog text's glyphs: what its parts
// share. Everything here runs on the build machine and must give the same
// bytes on every run.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace artwork {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, double t);

// The one colour table every picture carries. The ranges are laid out so
// that the colours the hands are drawn in find their own entries.
struct ColourTable {
    std::array<Rgb, 256> entries;
};

inline constexpr int GroundIndex = 0;     // (8, 8, 8): the normal ground and key
inline constexpr int AlarmKeyIndex = 63;  // the alarm picture's key: a green no picture uses
inline constexpr int YellowIndex = 127;   // (255, 217, 27): the alarm ground
inline constexpr int WhiteIndex = 255;

// Material ramps of the table; each maps a shade from 0 (dark) to 1 (bright).
Rgb Chrome(double shade);
Rgb Enamel(double shade);
Rgb Dial(double shade);
inline constexpr Rgb Cream{236, 232, 214};  // numerals and marks
inline constexpr Rgb Yellow{255, 217, 27};
inline constexpr Rgb EdgeDark{22, 22, 26};  // the thin dark rim round every part
Rgb DialMid();                              // the dial shade the numerals blend from

const ColourTable& SharedColours();
// The entry nearest to a colour as the eye weighs it, never one of the
// refused indices (-1 refuses none).
int NearestIndex(const ColourTable& table, Rgb colour, int refusedA, int refusedB);

// A picture of colour indices, top row first.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// The clock in full colour with its coverage: what the saver's pictures and
// the icon are made from.
struct CoverageImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> colour;    // the clock where it covers the pixel
    std::vector<double> cover;  // 0 ground only, 1 clock only
};

// The icon shows the hands at ten past ten, a plain dial and a broader
// case; the pictures carry the dial alone, the saver draws the hands.
struct SceneOptions {
    bool icon = false;
};
// (cx, cy) is where the dial's centre falls, in pixels from the top-left
// corner of the image; scale is image pixels per pixel of the picture's
// design; each pixel is the mean of samples x samples points.
CoverageImage RenderClock(int width, int height, double cx, double cy, double scale, int samples,
                          const SceneOptions& options);

// Adds the numerals 1 to 12 and the maker's name to a rendered dial, drawn
// with the font at fontPath. Returns false with a reason when it cannot.
bool DrawNumerals(CoverageImage& image, double cx, double cy, const std::string& fontPath, std::string* error);

// The clock seen over its ground, each pixel the nearest entry of the table:
// groundIndex where the clock covers nothing, refusedIndex nowhere.
IndexedPicture Quantise(const CoverageImage& image, Rgb ground, int groundIndex, int refusedIndex);
IndexedPicture SolidPicture(int width, int height, int index);

// A BITMAP resource: 40-byte header, 256 colours, bottom-up rows.
std::vector<uint8_t> PackDib(const IndexedPicture& picture, const ColourTable& table);
// The RIFF WAVE of the alarm beep.
std::vector<uint8_t> MakeBeep();
// A 32 x 32 icon image: BITMAPINFOHEADER of twice the height, 32-bit rows
// bottom-up, then the 1-bit mask.
std::vector<uint8_t> MakeIcon(const CoverageImage& clock, Rgb backdrop);

// The clock as a PNG, 8-bit RGBA, its alpha the clock's coverage.
std::vector<uint8_t> MakePng(const CoverageImage& clock);

struct NamedBlob {
    std::string symbol;
    std::vector<uint8_t> bytes;
};
// Writes a C++ source defining each blob as an array; false when it cannot.
bool WriteSource(const std::string& path, const std::vector<NamedBlob>& blobs);
// Writes the bytes as they are; false when it cannot.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// Writes the bytes as a C++ string literal in octal escapes, 32 to a line.
void WriteByteLiteral(std::FILE* out, const std::vector<uint8_t>& bytes);

// A face to render for the dialogs' text: a font file at a point size.
struct FaceRequest {
    std::string fontPath;
    int points = 0;
};
// Writes the C++ source of GDI's glyph table (win16/gdi/glyph_table.h) for
// the faces; false with a reason when it cannot.
bool WriteGlyphTable(const std::string& path, const std::vector<FaceRequest>& faces, std::string* error);

void PutLittle16(std::vector<uint8_t>& out, uint32_t value);
void PutLittle32(std::vector<uint8_t>& out, uint32_t value);

}  // namespace artwork
