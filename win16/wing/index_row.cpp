// The look-up is one load and one store per pixel in plain code. Processors
// with AVX-512 VBMI look up 64 indices in each byte plane of the table with
// two-register byte permutes, which moves the copy from the load ports to
// the vector units; everything else takes the plain loop.
#include "win16/wing/index_row.h"

#include <cstring>

#include "win16/wing/testing.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace wing {

namespace {

bool wideAllowed = true;

void PlainRow(uint32_t* __restrict out, const uint8_t* __restrict in, int count, const IndexTable& table) {
    const uint32_t* __restrict colours = table.colours;
    int i = 0;
    // Eight indices read as one word feed eight look-ups.
    for (; i + 8 <= count; i += 8) {
        uint64_t eight;
        std::memcpy(&eight, in + i, sizeof eight);
        out[i + 0] = colours[eight & 0xFF];
        out[i + 1] = colours[(eight >> 8) & 0xFF];
        out[i + 2] = colours[(eight >> 16) & 0xFF];
        out[i + 3] = colours[(eight >> 24) & 0xFF];
        out[i + 4] = colours[(eight >> 32) & 0xFF];
        out[i + 5] = colours[(eight >> 40) & 0xFF];
        out[i + 6] = colours[(eight >> 48) & 0xFF];
        out[i + 7] = colours[eight >> 56];
    }
    for (; i < count; ++i) out[i] = colours[in[i]];
}

#if defined(__x86_64__)

#define WIDE_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// Byte 16L + 4k + j of a block takes index 16k + 4L + j.
struct LaneOrder {
    alignas(64) uint8_t bytes[64];
    constexpr LaneOrder() : bytes() {
        for (int lane = 0; lane < 4; ++lane) {
            for (int k = 0; k < 4; ++k) {
                for (int j = 0; j < 4; ++j) bytes[16 * lane + 4 * k + j] = uint8_t(16 * k + 4 * lane + j);
            }
        }
    }
};
constexpr LaneOrder kLaneOrder;

struct WidePlanes {
    __m512i quarter[3][4];  // plane, then entries 0-63, 64-127, 128-191, 192-255
};

// One byte of each of 64 colours: the low seven bits of an index pick from
// two 64-byte quarters, its top bit picks the half of the table.
WIDE_TARGET inline __m512i LookUp64(const __m512i (&q)[4], __m512i indices, __mmask64 upper) {
    __m512i low = _mm512_permutex2var_epi8(q[0], indices, q[1]);
    __m512i high = _mm512_permutex2var_epi8(q[2], indices, q[3]);
    return _mm512_mask_blend_epi8(upper, low, high);
}

// Up to 64 pixels. The unpacks below interleave the planes within each
// 16-byte lane; the indices are put in lane order first, so that the four
// results come out as pixels 0-15, 16-31, 32-47 and 48-63.
WIDE_TARGET inline void WideBlock(uint32_t* out, __m512i indices, const WidePlanes& p, __m512i laneOrder,
                                  const __mmask16 (&stores)[4]) {
    // The zero-masked form: the plain one leaves GCC 12 warning of an
    // undefined pass-through value.
    indices = _mm512_maskz_permutexvar_epi8(~0ull, laneOrder, indices);
    __mmask64 upper = _mm512_movepi8_mask(indices);
    __m512i blue = LookUp64(p.quarter[0], indices, upper);
    __m512i green = LookUp64(p.quarter[1], indices, upper);
    __m512i red = LookUp64(p.quarter[2], indices, upper);
    __m512i none = _mm512_setzero_si512();  // the top byte
    __m512i blueGreenLow = _mm512_unpacklo_epi8(blue, green);
    __m512i blueGreenHigh = _mm512_unpackhi_epi8(blue, green);
    __m512i redLow = _mm512_unpacklo_epi8(red, none);
    __m512i redHigh = _mm512_unpackhi_epi8(red, none);
    _mm512_mask_storeu_epi32(out, stores[0], _mm512_unpacklo_epi16(blueGreenLow, redLow));
    _mm512_mask_storeu_epi32(out + 16, stores[1], _mm512_unpackhi_epi16(blueGreenLow, redLow));
    _mm512_mask_storeu_epi32(out + 32, stores[2], _mm512_unpacklo_epi16(blueGreenHigh, redHigh));
    _mm512_mask_storeu_epi32(out + 48, stores[3], _mm512_unpackhi_epi16(blueGreenHigh, redHigh));
}

WIDE_TARGET void WideRow(uint32_t* out, const uint8_t* in, int count, const IndexTable& table) {
    WidePlanes p;
    for (int plane = 0; plane < 3; ++plane) {
        for (int q = 0; q < 4; ++q) p.quarter[plane][q] = _mm512_load_si512(table.planes[plane] + 64 * q);
    }
    __m512i laneOrder = _mm512_load_si512(kLaneOrder.bytes);
    const __mmask16 all[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    int i = 0;
    for (; i + 64 <= count; i += 64) WideBlock(out + i, _mm512_loadu_si512(in + i), p, laneOrder, all);
    int rest = count - i;
    if (rest > 0) {
        __mmask16 stores[4];
        for (int k = 0; k < 4; ++k) {
            int n = rest - 16 * k;
            stores[k] = n <= 0 ? 0 : n >= 16 ? 0xFFFF : __mmask16((1u << n) - 1);
        }
        __m512i indices = _mm512_maskz_loadu_epi8(~0ull >> (64 - rest), in + i);
        WideBlock(out + i, indices, p, laneOrder, stores);
    }
}

bool HasWideLookUp() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vbmi");
    return has && wideAllowed;
}

#endif

}  // namespace

void PrepareIndexTable(const uint32_t colours[256], IndexTable* table) {
    for (int i = 0; i < 256; ++i) {
        table->colours[i] = colours[i] & 0xFFFFFF;
        for (int plane = 0; plane < 3; ++plane) table->planes[plane][i] = uint8_t(colours[i] >> (8 * plane));
    }
}

void IndexRowToRgb(uint32_t* out, const uint8_t* in, int count, const IndexTable& table) {
#if defined(__x86_64__)
    // Below a block the set-up costs more than the plain loop.
    if (count >= 64 && HasWideLookUp()) {
        WideRow(out, in, count, table);
        return;
    }
#endif
    PlainRow(out, in, count, table);
}

}  // namespace wing

void AllowWideLookUp(bool allowed) { wing::wideAllowed = allowed; }
