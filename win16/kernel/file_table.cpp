// The HFILE table: small positive numbers, reused once closed.
#include <array>
#include <optional>

#include "win16/kernel/file_table.h"
#include "win16/kernel/testing.h"

namespace {

// DOS gave a program a few dozen handles; a fixed table keeps a leak visible.
constexpr int TableSize = 255;

std::array<std::optional<kernel::OpenFileEntry>, TableSize> table;

}  // namespace

namespace kernel {

HFILE AddFileEntry(const OpenFileEntry& entry) {
    for (int i = 0; i < TableSize; ++i) {
        if (!table[i]) {
            table[i] = entry;
            return static_cast<HFILE>(i + 1);
        }
    }
    return HFILE_ERROR;
}

OpenFileEntry* FindFileEntry(HFILE file) {
    if (file < 1 || file > TableSize || !table[file - 1]) return nullptr;
    return &*table[file - 1];
}

void RemoveFileEntry(HFILE file) {
    if (file >= 1 && file <= TableSize) table[file - 1].reset();
}

size_t OpenFileHandles() {
    size_t open = 0;
    for (const auto& entry : table) open += entry.has_value();
    return open;
}

}  // namespace kernel
