// For the soak: the heap the process uses, counted as its callers asked for
// it. The allocator's own totals move by a few bytes with where each block
// happens to land (a free chunk too small to split is handed out whole), so
// they cannot show that a long run gains nothing.
#pragma once

#include <cstddef>

struct HeapCount {
    size_t blocks;  // live allocations
    size_t bytes;   // the bytes they were asked with
    bool counted;   // false where a sanitizer's allocator stands in
};

HeapCount CountHeap();
