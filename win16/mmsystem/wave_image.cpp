/*
 * Checks a RIFF WAVE image in memory and finds its samples without copying them. ParseWave has
 * DeclaredWaveSize vet the 12-byte header, then walks the chunks behind it, hands the format chunk
 * to ParseFormat and stops at the first data chunk. The samples it gives back point into the
 * caller's image, which must outlive their use.
 */
#include "win16/mmsystem/wave_image.h"

#include <cstring>

namespace mmsystem {

namespace {

constexpr int LowestRate = 1000;
constexpr int HighestRate = 192000;
constexpr uint16_t PcmTag = 1;

uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

bool Is(const uint8_t* p, const char* fourcc) { return std::memcmp(p, fourcc, 4) == 0; }

bool ParseFormat(const uint8_t* chunk, uint32_t size, host::PcmFormat* format) {
    if (size < 16 || Read16(chunk) != PcmTag) {
        return false;
    }
    uint16_t channels = Read16(chunk + 2);
    uint32_t rate = Read32(chunk + 4);
    uint16_t blockAlign = Read16(chunk + 12);
    uint16_t bits = Read16(chunk + 14);
    // The block size must agree with the other fields: 16-bit stereo gives 2 * 16 / 8 = 4.
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < LowestRate || rate > HighestRate ||
        blockAlign != channels * bits / 8) {
        return false;
    }
    *format = host::PcmFormat{static_cast<int>(rate), channels, bits};
    return true;
}

}  // namespace

uint64_t DeclaredWaveSize(const uint8_t* image) {
    if (!Is(image, "RIFF") || !Is(image + 8, "WAVE")) {
        return 0;
    }
    // Widened to 64 bits first, so that adding 8 to a size near the 32-bit limit cannot wrap to a
    // small one.
    uint64_t size = static_cast<uint64_t>(Read32(image + 4)) + 8;
    // An image must at least hold its own header, or its end lies before
    // its first chunk.
    return size < 12 ? 0 : size;
}

bool ParseWave(const uint8_t* image, size_t size, WaveSound* out) {
    // The length test comes first because DeclaredWaveSize reads 12 bytes.
    if (size < 12 || DeclaredWaveSize(image) == 0 || DeclaredWaveSize(image) > size) {
        return false;
    }
    size_t end = static_cast<size_t>(DeclaredWaveSize(image));
    bool haveFormat = false;
    size_t at = 12;
    while (end - at >= 8) {
        const uint8_t* header = image + at;
        uint32_t chunkSize = Read32(header + 4);
        // Compared with what is left instead of adding to `at`, so a huge chunk size cannot
        // overflow.
        if (chunkSize > end - at - 8) {
            return false;
        }
        const uint8_t* body = header + 8;
        if (Is(header, "fmt ") && !haveFormat) {
            if (!ParseFormat(body, chunkSize, &out->format)) {
                return false;
            }
            haveFormat = true;
        } else if (Is(header, "data")) {
            if (!haveFormat) {
                return false;
            }
            size_t frame = static_cast<size_t>(out->format.channels) * (out->format.bits / 8);
            out->samples = body;
            // A partial frame at the end is dropped: with 4-byte frames, 10 bytes become 8.
            out->bytes = chunkSize - chunkSize % frame;
            return true;
        }
        // Chunks are padded to an even length; the last pad may be missing.
        size_t next = 8 + static_cast<size_t>(chunkSize) + (chunkSize & 1);
        if (next > end - at) {
            break;
        }
        at += next;
    }
    return false;
}

}  // namespace mmsystem
