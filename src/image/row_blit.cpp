// The two row copies that carry every pixel of the saver. Each row is walked
// sixteen bytes at a time with the compiler's portable vectors (one SIMD
// register where the machine has them), then eight, then byte by byte.
#include <cstring>

#include "src/image/image.h"

namespace {

typedef BYTE Bytes16 __attribute__((vector_size(16)));

Bytes16 Load16(const BYTE* at) {
    Bytes16 v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

void Store16(BYTE* at, Bytes16 v) { std::memcpy(at, &v, sizeof v); }

uint64_t Load8(const BYTE* at) {
    uint64_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// 0xFF in every byte of v that is 0, 0x00 elsewhere.
uint64_t ZeroBytes(uint64_t v) {
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    uint64_t nonZero = ((v & low7) + low7) | v;  // high bit set where the byte is not 0
    uint64_t high = ~nonZero & ~low7;           // high bit set where it is 0
    return (high >> 7) * 0xFF;
}

void TransparentRow(BYTE* dst, const BYTE* src, DWORD width, BYTE key) {
    DWORD i = 0;
    Bytes16 keys;
    std::memset(&keys, key, sizeof keys);
    for (; i + 16 <= width; i += 16) {
        Bytes16 pixels = Load16(src + i);
        Bytes16 transparent = (Bytes16)(pixels == keys);
        // Runs of key bytes, the sprite's ground, are passed without a store.
        uint64_t halves[2];
        std::memcpy(halves, &transparent, sizeof halves);
        if ((halves[0] & halves[1]) == ~uint64_t(0)) continue;
        Store16(dst + i, (pixels & ~transparent) | (Load16(dst + i) & transparent));
    }
    if (i + 8 <= width) {
        uint64_t pixels = Load8(src + i);
        uint64_t transparent = ZeroBytes(pixels ^ (key * 0x0101010101010101ull));
        if (transparent != ~uint64_t(0)) {
            uint64_t mixed = (pixels & ~transparent) | (Load8(dst + i) & transparent);
            std::memcpy(dst + i, &mixed, sizeof mixed);
        }
        i += 8;
    }
    for (; i < width; ++i) {
        if (src[i] != key) dst[i] = src[i];
    }
}

}  // namespace

void TransparentBlit(BYTE* dst, const BYTE* src, DWORD width, DWORD height, LONG dstStride, LONG srcStride,
                     WORD key) {
    if (width == 0 || height == 0) return;
    for (DWORD row = 0;;) {
        TransparentRow(dst, src, width, LOBYTE(key));
        if (++row == height) return;
        dst += dstStride;
        src += srcStride;
    }
}

void OpaqueBlit(BYTE* dst, const BYTE* src, DWORD width, DWORD height, LONG dstStride, LONG srcStride) {
    if (width == 0 || height == 0) return;
    for (DWORD row = 0;;) {
        std::memcpy(dst, src, width);
        if (++row == height) return;
        dst += dstStride;
        src += srcStride;
    }
}
