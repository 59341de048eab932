// malloc, calloc, realloc and free of this program pass through here on
// their way to the C library's, and every live block's size is kept in a
// fixed table that itself never allocates.
#include "tests/soak/heap_count.h"

#include <atomic>
#include <cstdint>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TINDO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define TINDO_SANITIZED 1
#endif
#endif

// The calls pass on to glibc's allocator by its inner names. Where a
// sanitizer's allocator stands in, or on Windows, whose C runtime has no
// such names, the heap is not counted.
#if !defined(TINDO_SANITIZED) && !defined(_WIN32)

extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* block, size_t size);
extern "C" void __libc_free(void* block);

namespace {

// Open addressing with linear probing; a removal shifts the run after it back.
constexpr size_t Slots = size_t(1) << 18;
struct Slot {
    uintptr_t address;  // 0: empty
    size_t size;
};
Slot table[Slots];
size_t liveBlocks = 0;
size_t liveBytes = 0;
bool overflowed = false;
std::atomic_flag busy = ATOMIC_FLAG_INIT;

class Lock {
public:
    Lock() {
        while (busy.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Lock() { busy.clear(std::memory_order_release); }
};

size_t Home(uintptr_t address) { return (address >> 4) * 0x9E3779B97F4A7C15ull >> (64 - 18); }

void Add(void* block, size_t size) {
    if (!block) return;
    Lock lock;
    uintptr_t address = reinterpret_cast<uintptr_t>(block);
    if (liveBlocks + 1 >= Slots / 2) {
        overflowed = true;
        return;
    }
    size_t i = Home(address);
    while (table[i].address != 0) i = (i + 1) % Slots;
    table[i] = Slot{address, size};
    ++liveBlocks;
    liveBytes += size;
}

void Remove(void* block) {
    if (!block) return;
    Lock lock;
    uintptr_t address = reinterpret_cast<uintptr_t>(block);
    size_t i = Home(address);
    while (table[i].address != 0 && table[i].address != address) i = (i + 1) % Slots;
    if (table[i].address == 0) return;  // taken before counting began, or not from these calls
    --liveBlocks;
    liveBytes -= table[i].size;
    table[i] = Slot{};
    // Close the gap so that every later entry of the run stays reachable.
    for (size_t j = (i + 1) % Slots; table[j].address != 0; j = (j + 1) % Slots) {
        size_t home = Home(table[j].address);
        bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
        if (!between) {
            table[i] = table[j];
            table[j] = Slot{};
            i = j;
        }
    }
}

}  // namespace

extern "C" void* malloc(size_t size) {
    void* block = __libc_malloc(size);
    Add(block, size);
    return block;
}

extern "C" void* calloc(size_t count, size_t size) {
    void* block = __libc_calloc(count, size);
    Add(block, count * size);
    return block;
}

extern "C" void* realloc(void* old, size_t size) {
    void* block = __libc_realloc(old, size);
    if (block || size == 0) Remove(old);
    Add(block, size);
    return block;
}

extern "C" void free(void* block) {
    Remove(block);
    __libc_free(block);
}

HeapCount CountHeap() {
    Lock lock;
    return HeapCount{liveBlocks, liveBytes, !overflowed};
}

#else

HeapCount CountHeap() { return HeapCount{0, 0, false}; }

#endif
