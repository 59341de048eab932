// Small stand-ins for the program's pictures, registered over the built-in
// ones so that a test knows every pixel: an 8-bit, bottom-up picture with
// 256 colours, as the real ones are.
#pragma once

#include <cstdint>
#include <vector>

#include "win16/windows.h"

struct FixturePicture {
    int width;
    int height;
    std::vector<RGBQUAD> colours;   // 256
    std::vector<uint8_t> indices;   // top-down rows, width × height

    uint8_t At(int x, int y) const { return indices[size_t(y) * size_t(width) + size_t(x)]; }
};

// Entry i is (i, 255 - i, i * 7 mod 256) as red, green, blue, except that the
// picture's entry 0 is (8, 8, 8) and entry 255 is (1, 2, 3), not white.
std::vector<RGBQUAD> FixtureColours();
// The RGB (0xRRGGBB) that index i shows through the frame palette.
uint32_t FrameColour(int index);

// 640 × 480 of non-zero stripes, so the background shows everywhere.
const FixturePicture& FixtureBackground();
// 360 × 355 on a ground of index 0: a disc of index 200 about (179, 177),
// with the single pixel (179, 177) of index 201.
const FixturePicture& FixtureClock();
#define FIXTURE_FACE_INDEX 200
#define FIXTURE_CENTRE_INDEX 201

// Registers the two as the BITMAP resources "b.bmp" and "clock.bmp".
void RegisterFixturePictures();
// A picture of one index, with the fixture colours; as the named resource.
FixturePicture PlainPicture(int width, int height, uint8_t index);
void RegisterPlainPicture(LPCSTR name, int width, int height, uint8_t index);
// Registers bytes that are no picture at all under the name.
void RegisterDamagedPicture(LPCSTR name);
