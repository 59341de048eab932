// Inside WinG: rows of 8-bit indices shown as 32-bit colours through a
// table, the step that every copy to the screen spends its time in.
#pragma once

#include <cstdint>

namespace wing {

// The 256 screen colours (0x00RRGGBB), and the same split into their blue,
// green and red bytes for the processors that look up 64 indices at once.
struct IndexTable {
    uint32_t colours[256];
    alignas(64) uint8_t planes[3][256];
};

// The table of the given colours; their top bytes are dropped.
void PrepareIndexTable(const uint32_t colours[256], IndexTable* table);

// out[i] = table.colours[in[i]] for count pixels; the rows do not overlap.
void IndexRowToRgb(uint32_t* out, const uint8_t* in, int count, const IndexTable& table);

}  // namespace wing
