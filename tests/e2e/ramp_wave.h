// The sound the e2e probes play: a RIFF WAVE image of 8-bit mono samples
// at 8000 Hz, sample i being 20 + (i % 800) / 4, a ramp that repeats every
// tenth of a second and is easy to recognise in a capture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

inline std::vector<uint8_t> RampWave(int samples) {
    // Written by index into a sized image: GCC 12 takes inserts of a few
    // bytes into a growing vector for overflows.
    std::vector<uint8_t> image(44 + static_cast<size_t>(samples));
    size_t at = 0;
    auto text = [&](const char* fourcc) {
        for (int i = 0; i < 4; ++i) {
            image[at++] = static_cast<uint8_t>(fourcc[i]);
        }
    };
    auto put32 = [&](uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) {
            image[at++] = static_cast<uint8_t>(v >> shift);
        }
    };
    text("RIFF");
    put32(4 + 24 + 8 + static_cast<uint32_t>(samples));
    text("WAVE");
    text("fmt ");
    put32(16);
    const uint8_t format[] = {1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x40, 0x1F, 0, 0, 1, 0, 8, 0};
    for (uint8_t byte : format) {
        image[at++] = byte;
    }
    text("data");
    put32(static_cast<uint32_t>(samples));
    for (int i = 0; i < samples; ++i) {
        image[at++] = static_cast<uint8_t>(20 + (i % 800) / 4);
    }
    return image;
}
