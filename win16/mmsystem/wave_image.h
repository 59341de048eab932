// Inside MMSYSTEM only: reading a RIFF WAVE image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "win16/host/host.h"

namespace mmsystem {

struct WaveSound {
    host::PcmFormat format;
    const uint8_t* samples;
    size_t bytes;  // whole sample frames only
};

// The RIFF size the image declares plus its 8-byte header; 0 when the image
// does not start like a RIFF WAVE image or declares less than that 12-byte
// header. Reads 12 bytes.
uint64_t DeclaredWaveSize(const uint8_t* image);

// Parses a RIFF WAVE image of `size` readable bytes: PCM, 1 or 2 channels,
// 8 or 16 bits, a sane rate, every chunk inside the image, the format chunk
// before the data. False for anything else.
bool ParseWave(const uint8_t* image, size_t size, WaveSound* out);

}  // namespace mmsystem
