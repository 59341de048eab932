// The two row copies that carry every pixel of the saver. A transparent row
// is walked 32 bytes at a time in the compiler's portable 16-byte vectors
// (SSE2 or NEON registers), then 16, then 8 in one 64-bit word, then byte by
// byte. Each step blends source and destination by the key mask, so runs of
// key and of opaque pixels cost the same and no branch is mispredicted.
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "src/image/image.h"
#include "src/image/testing.h"

namespace {

bool wideAllowed = true;

typedef BYTE Vector16 __attribute__((vector_size(16)));

Vector16 Load16(const BYTE* at) {
    Vector16 v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// Source bytes where the mask is 0, destination bytes where it is 0xFF.
void Blend16(BYTE* dst, Vector16 pixels, Vector16 transparent) {
    Vector16 mixed = (pixels & ~transparent) | (Load16(dst) & transparent);
    std::memcpy(dst, &mixed, sizeof mixed);
}

// 0xFF in every byte of v that is 0, 0x00 elsewhere.
uint64_t ZeroBytes(uint64_t v) {
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    uint64_t nonZero = ((v & low7) + low7) | v;  // high bit set where the byte is not 0
    uint64_t high = ~nonZero & ~low7;            // high bit set where it is 0
    return (high >> 7) * 0xFF;
}

void TransparentRow(BYTE* dst, const BYTE* src, DWORD width, BYTE key) {
    Vector16 keys;
    std::memset(&keys, key, sizeof keys);
    DWORD i = 0;
    for (; i + 32 <= width; i += 32) {
        Vector16 a = Load16(src + i);
        Vector16 b = Load16(src + i + 16);
        Blend16(dst + i, a, (Vector16)(a == keys));
        Blend16(dst + i + 16, b, (Vector16)(b == keys));
    }
    if (i + 16 <= width) {
        Vector16 a = Load16(src + i);
        Blend16(dst + i, a, (Vector16)(a == keys));
        i += 16;
    }
    if (i + 8 <= width) {
        uint64_t pixels, under;
        std::memcpy(&pixels, src + i, 8);
        std::memcpy(&under, dst + i, 8);
        uint64_t transparent = ZeroBytes(pixels ^ (key * 0x0101010101010101ull));
        uint64_t mixed = (pixels & ~transparent) | (under & transparent);
        std::memcpy(dst + i, &mixed, 8);
        i += 8;
    }
    for (; i < width; ++i) {
        if (src[i] != key) dst[i] = src[i];
    }
}

#if defined(__x86_64__)

// With AVX-512 a row goes 64 bytes a step: one compare makes the mask of the
// bytes that differ from the key and one masked store writes just those.
// The last step's masked load reads nothing past the row.
__attribute__((target("avx512f,avx512bw"))) void WideTransparentRows(BYTE* dst, const BYTE* src, DWORD width,
                                                                      DWORD height, LONG dstStride, LONG srcStride,
                                                                      BYTE key) {
    const __m512i keys = _mm512_set1_epi8(static_cast<char>(key));
    const DWORD whole = width & ~63u;
    const __mmask64 last = width == whole ? 0 : ~0ull >> (64 - (width - whole));
    for (DWORD row = 0;;) {
        for (DWORD i = 0; i < whole; i += 64) {
            __m512i pixels = _mm512_loadu_si512(src + i);
            _mm512_mask_storeu_epi8(dst + i, _mm512_cmpneq_epi8_mask(pixels, keys), pixels);
        }
        if (last) {
            __m512i pixels = _mm512_maskz_loadu_epi8(last, src + whole);
            _mm512_mask_storeu_epi8(dst + whole, last & _mm512_cmpneq_epi8_mask(pixels, keys), pixels);
        }
        if (++row == height) return;
        dst += dstStride;
        src += srcStride;
    }
}

bool HasWideRows() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return has && wideAllowed;
}

#endif

}  // namespace

void AllowWideBlits(bool allowed) { wideAllowed = allowed; }

void TransparentBlit(BYTE* dst, const BYTE* src, DWORD width, DWORD height, LONG dstStride, LONG srcStride, WORD key) {
    if (width == 0 || height == 0) return;
#if defined(__x86_64__)
    if (HasWideRows()) {
        WideTransparentRows(dst, src, width, height, dstStride, srcStride, LOBYTE(key));
        return;
    }
#endif
    for (DWORD row = 0;;) {
        TransparentRow(dst, src, width, LOBYTE(key));
        // The step after the last row would point outside the image: not taken.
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
