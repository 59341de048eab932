/*
 * Checks movable global memory: a handle is allocated, locked to get an address, unlocked, resized
 * and freed, and GlobalHandle leads from an address back to its handle. Locks are counted, and a
 * block has to be unlocked as often as it was locked before it can be freed. The allocation
 * ceiling is shared by the whole process, so the test that lowers it puts it back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "win16/kernel/builtin.h"
#include "win16/windows.h"

namespace {

TEST(GlobalMemoryTest, LockCountsAndSize) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 100);
    ASSERT_TRUE(block);
    EXPECT_EQ(GlobalSize(block), 100u);
    void* first = GlobalLock(block);
    void* second = GlobalLock(block);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // The result tells whether the block is still locked: two locks and one unlock leave one.
    EXPECT_TRUE(GlobalUnlock(block)) << "still locked once";
    EXPECT_FALSE(GlobalUnlock(block));
    // A surplus unlock does not upset the count, so the block can still be freed. GlobalFree
    // returns null on success.
    EXPECT_FALSE(GlobalUnlock(block)) << "not locked at all";
    EXPECT_FALSE(GlobalFree(block));
}

TEST(GlobalMemoryTest, ZeroInitZeroes) {
    HGLOBAL block = GlobalAlloc(GHND, 4096);
    auto* bytes = static_cast<BYTE*>(GlobalLock(block));
    std::vector<BYTE> zeros(4096, 0);
    EXPECT_EQ(std::memcmp(bytes, zeros.data(), zeros.size()), 0);
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST(GlobalMemoryTest, ReAllocKeepsTheDataAndZeroesTheGrownPart) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
    std::memcpy(GlobalLock(block), "0123456789abcdef", 16);
    GlobalUnlock(block);
    // Far larger, so the block most likely moves.
    HGLOBAL grown = GlobalReAlloc(block, 8 << 20, GMEM_MOVEABLE | GMEM_ZEROINIT);
    // The handle returned is used from here on, not the old one.
    ASSERT_TRUE(grown);
    EXPECT_EQ(GlobalSize(grown), DWORD(8 << 20));
    auto* bytes = static_cast<BYTE*>(GlobalLock(grown));
    EXPECT_EQ(std::memcmp(bytes, "0123456789abcdef", 16), 0);
    // The first and the last new byte are checked, at 16 and at 8388607.
    EXPECT_EQ(bytes[16], 0);
    EXPECT_EQ(bytes[(8 << 20) - 1], 0);
    EXPECT_EQ(GlobalHandle(bytes), grown);
    GlobalUnlock(grown);
    HGLOBAL shrunk = GlobalReAlloc(grown, 8, GMEM_MOVEABLE);
    EXPECT_EQ(GlobalSize(shrunk), 8u);
    EXPECT_EQ(std::memcmp(GlobalLock(shrunk), "01234567", 8), 0);
    GlobalUnlock(shrunk);
    EXPECT_FALSE(GlobalFree(shrunk));
}

TEST(GlobalMemoryTest, ALockedBlockGrowsOnlyWhenItMayMove) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
    void* address = GlobalLock(block);
    // Without GMEM_MOVEABLE a locked block may not change its address, so growing from 16 bytes to
    // 1 MiB is refused.
    EXPECT_FALSE(GlobalReAlloc(block, 1 << 20, 0));
    EXPECT_EQ(GlobalSize(block), 16u) << "unchanged after the failure";
    EXPECT_EQ(GlobalReAlloc(block, 8, 0), block) << "shrinking stays in place";
    // This second lock only fetches the address again, and it is why two unlocks follow.
    EXPECT_EQ(GlobalLock(block), address);
    GlobalUnlock(block);
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST(GlobalMemoryTest, GlobalHandleFindsTheBlockFromAnyAddressInIt) {
    // Two blocks of equal size, so that an address credited to the wrong one shows up.
    HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, 1000);
    HGLOBAL b = GlobalAlloc(GMEM_MOVEABLE, 1000);
    auto* base = static_cast<BYTE*>(GlobalLock(a));
    EXPECT_EQ(GlobalHandle(base), a);
    EXPECT_EQ(GlobalHandle(base + 999), a);
    // Where an image at the very end of its block would begin: still the
    // block's, so that its size says nothing is left to read.
    EXPECT_EQ(GlobalHandle(base + 1000), a);
    EXPECT_EQ(GlobalHandle(GlobalLock(b)), b);
    int onStack = 0;
    EXPECT_FALSE(GlobalHandle(&onStack));
    EXPECT_FALSE(GlobalHandle(nullptr));
    GlobalUnlock(a);
    GlobalUnlock(b);
    GlobalFree(a);
    GlobalFree(b);
    // The old address is only looked up here, not read through.
    EXPECT_FALSE(GlobalHandle(base)) << "freed";
}

// GlobalFree hands the handle back when it fails: for a locked block, for one already freed and
// for a number that was made up. A freed handle locks to null and has size 0.
TEST(GlobalMemoryTest, FreeReportsFailureWithTheHandle) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 10);
    GlobalLock(block);
    EXPECT_EQ(GlobalFree(block), block) << "a locked block stays";
    GlobalUnlock(block);
    EXPECT_FALSE(GlobalFree(block));
    EXPECT_EQ(GlobalFree(block), block) << "freed twice";
    EXPECT_EQ(GlobalFree(HGLOBAL(0x7000)), HGLOBAL(0x7000));
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalSize(block), 0u);
}

TEST(GlobalMemoryTest, BlocksAboveTheCeilingFail) {
    DWORD saved = GlobalAllocCeiling();
    EXPECT_EQ(saved, 256u << 20) << "the default";
    // The limit is inclusive: 1000 bytes pass and 1001 fail, for a new block and for a resized
    // one. The failed resize leaves the old size.
    SetGlobalAllocCeiling(1000);
    EXPECT_FALSE(GlobalAlloc(GMEM_MOVEABLE, 1001));
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 1000);
    ASSERT_TRUE(block);
    EXPECT_FALSE(GlobalReAlloc(block, 1001, GMEM_MOVEABLE));
    EXPECT_EQ(GlobalSize(block), 1000u);
    GlobalFree(block);
    SetGlobalAllocCeiling(saved);
    EXPECT_FALSE(GlobalAlloc(GMEM_MOVEABLE, 0xFFFFFFFFu)) << "a hostile size";
}

}  // namespace
