// Reads the program's generated resources back through KERNEL, as the saver
// finds them.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "src/resources/resources.h"
#include "win16/windows.h"

struct ResourceBytes {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    std::shared_ptr<const std::vector<uint8_t>> kept;  // what data points into

    uint32_t Little(uint32_t at, int bytes) const {
        uint32_t value = 0;
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | data[at + i];
        return value;
    }
};

inline ResourceBytes ProgramResource(LPCSTR name, LPCSTR type) {
    static const bool registered = [] {
        RegisterProgramResources();
        return true;
    }();
    (void)registered;
    // A copy, so that the loaded resource can go at once, as the saver's own would.
    HRSRC found = FindResource(HINSTANCE(1), name, type);
    HGLOBAL loaded = LoadResource(HINSTANCE(1), found);
    const auto* data = static_cast<const uint8_t*>(LockResource(loaded));
    ResourceBytes bytes;
    if (data != nullptr) {
        bytes.kept = std::make_shared<std::vector<uint8_t>>(data, data + SizeofResource(HINSTANCE(1), found));
        bytes.data = bytes.kept->data();
        bytes.size = static_cast<uint32_t>(bytes.kept->size());
    }
    FreeResource(loaded);
    return bytes;
}

struct Colour {
    int r, g, b;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline int Distance2(Colour a, Colour b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// An 8-bit BITMAP resource opened up: header fields, table, pixels by
// their place from the top-left corner.
struct Picture {
    ResourceBytes bytes;
    int32_t width = 0, height = 0;
    uint32_t stride = 0;

    explicit Picture(LPCSTR name) : bytes(ProgramResource(name, RT_BITMAP)) {
        if (bytes.data && bytes.size >= 40) {
            width = static_cast<int32_t>(bytes.Little(4, 4));
            height = static_cast<int32_t>(bytes.Little(8, 4));
            stride = (static_cast<uint32_t>(width) + 3) & ~3u;
        }
    }
    Colour Entry(int i) const {
        const uint8_t* q = bytes.data + 40 + 4 * i;
        return Colour{q[2], q[1], q[0]};
    }
    std::vector<Colour> Table() const {
        std::vector<Colour> table;
        for (int i = 0; i < 256; ++i) table.push_back(Entry(i));
        return table;
    }
    // Rows are stored bottom-up.
    uint8_t At(int x, int y) const { return bytes.data[1064 + (height - 1 - y) * stride + x]; }
};

// The nearest entry by the platform's rule: squared distance, the lowest
// index on a tie.
inline int NearestEntry(const std::vector<Colour>& table, Colour c) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(table.size()); ++i) {
        if (Distance2(table[i], c) < Distance2(table[best], c)) best = i;
    }
    return best;
}
