// Global memory: a table of movable blocks known by handle, with lock counts.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

#include "win16/kernel/builtin.h"
#include "win16/kernel/kernel.h"
#include "win16/kernel/testing.h"

namespace {

struct Block {
    BYTE* data = nullptr;  // null: the slot is free
    DWORD size = 0;
    DWORD capacity = 0;
    UINT locks = 0;
};

constexpr WORD LastHandle = 0x7FFF;
DWORD ceiling = 256u * 1024u * 1024u;
std::vector<Block> blocks;                  // handle n is blocks[n - 1]
std::map<uintptr_t, WORD> blocksByBase;  // base address to handle, for GlobalHandle

Block* Find(HGLOBAL handle) {
    if (handle.value == 0 || handle.value > blocks.size()) return nullptr;
    Block* block = &blocks[handle.value - 1];
    return block->data ? block : nullptr;
}

WORD FreeSlot() {
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (!blocks[i].data) return static_cast<WORD>(i + 1);
    }
    if (blocks.size() >= LastHandle) return 0;
    blocks.emplace_back();
    return static_cast<WORD>(blocks.size());
}

// A zero-byte block still has an address of its own.
size_t Storage(DWORD size) { return size ? size : 1; }

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, DWORD size) {
    if (size > ceiling) return HGLOBAL();
    WORD slot = FreeSlot();
    if (slot == 0) return HGLOBAL();
    BYTE* data = static_cast<BYTE*>((flags & GMEM_ZEROINIT) ? std::calloc(Storage(size), 1)
                                                             : std::malloc(Storage(size)));
    if (data == nullptr) return HGLOBAL();
    blocks[slot - 1] = Block{data, size, size, 0};
    blocksByBase[reinterpret_cast<uintptr_t>(data)] = slot;
    return HGLOBAL(slot);
}

void* GlobalLock(HGLOBAL handle) {
    Block* block = Find(handle);
    if (block == nullptr) return nullptr;
    ++block->locks;
    return block->data;
}

BOOL GlobalUnlock(HGLOBAL handle) {
    Block* block = Find(handle);
    if (block == nullptr || block->locks == 0) return FALSE;
    --block->locks;
    return block->locks > 0;
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, DWORD size, UINT flags) {
    Block* block = Find(handle);
    if (block == nullptr || size > ceiling) return HGLOBAL();
    if (size <= block->capacity) {
        // Shrinking, or growing back within what the block already holds, never moves it.
        if ((flags & GMEM_ZEROINIT) && size > block->size) std::memset(block->data + block->size, 0, size - block->size);
        block->size = size;
        return handle;
    }
    // A locked block may move only when the caller says it can cope.
    if (block->locks > 0 && !(flags & GMEM_MOVEABLE)) return HGLOBAL();
    BYTE* data = static_cast<BYTE*>(std::realloc(block->data, size));
    if (data == nullptr) return HGLOBAL();
    if (flags & GMEM_ZEROINIT) std::memset(data + block->size, 0, size - block->size);
    blocksByBase.erase(reinterpret_cast<uintptr_t>(block->data));
    blocksByBase[reinterpret_cast<uintptr_t>(data)] = handle.value;
    block->data = data;
    block->size = size;
    block->capacity = size;
    return handle;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
    Block* block = Find(handle);
    if (block == nullptr || block->locks > 0) return handle;
    blocksByBase.erase(reinterpret_cast<uintptr_t>(block->data));
    std::free(block->data);
    *block = Block{};
    return HGLOBAL();
}

HGLOBAL GlobalHandle(const void* address) {
    if (address == nullptr || blocksByBase.empty()) return HGLOBAL();
    uintptr_t byte = reinterpret_cast<uintptr_t>(address);
    auto after = blocksByBase.upper_bound(byte);
    if (after == blocksByBase.begin()) return HGLOBAL();
    auto at = std::prev(after);
    const Block& block = blocks[at->second - 1];
    // The address just past the end still names the block, so that an image
    // placed there learns from the block's size that nothing is left to read.
    if (byte - at->first > block.capacity) return HGLOBAL();
    return HGLOBAL(at->second);
}

DWORD GlobalSize(HGLOBAL handle) {
    Block* block = Find(handle);
    return block ? block->size : 0;
}

void SetGlobalAllocCeiling(DWORD bytes) { ceiling = bytes; }

DWORD GlobalAllocCeiling() { return ceiling; }

size_t kernel::LiveGlobalBlocks() {
    size_t live = 0;
    for (const Block& block : blocks) live += block.data != nullptr;
    return live;
}
