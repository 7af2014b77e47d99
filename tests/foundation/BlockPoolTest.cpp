/*
 * Checks a pool that serves blocks from chunks, by filling blocks with marks, by comparing
 * returned addresses and by calling it after Destroy.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "editor/foundation/jobs/BlockPool.h"

TEST(BlockPool, BlocksOfSeveralSizesAndChunksNeverOverlap) {
    for (const unsigned blocksPerChunk : {0u, 1u, 16u}) {
        BlockPool pool(blocksPerChunk);
        std::vector<std::span<BYTE>> blocks;
        for (BYTE mark = 0; mark < 200; ++mark) {
            // Sizes rotate with the mark: 0 takes 48 bytes, 1 takes 5, 2 takes 100. An overlapping
            // block would overwrite an earlier mark.
            const size_t size = std::array<size_t, 3>{48, 5, 100}[mark % 3];
            blocks.emplace_back(static_cast<BYTE*>(pool.Alloc(size)), size);
            std::ranges::fill(blocks.back(), mark);
        }
        for (BYTE mark = 0; mark < 200; ++mark) {
            EXPECT_EQ(std::ranges::count(blocks[mark], mark), std::ssize(blocks[mark])) << blocksPerChunk;
        }
    }
}

TEST(BlockPool, HandsOutEveryFreedSlotOfAFullChunkAgain) {
    BlockPool pool;
    std::vector<void*> blocks;
    // Fills one chunk exactly. Freed slots then come back in the order they were freed, 20 before
    // 3.
    for (unsigned i = 0; i < BlockPool::kDefaultBlocksPerChunk; ++i) blocks.push_back(pool.Alloc(48));
    pool.Free(blocks[20]);
    pool.Free(blocks[3]);

    EXPECT_EQ(pool.Alloc(48), blocks[20]);
    EXPECT_EQ(pool.Alloc(48), blocks[3]);
    EXPECT_EQ(std::ranges::count(blocks, pool.Alloc(48)), 0);
}

TEST(BlockPool, GivesAndTakesNothingOnceDestroyed) {
    BlockPool pool;
    void* block = pool.Alloc(8);
    pool.Destroy();
    pool.Free(block);
    EXPECT_EQ(pool.Alloc(8), nullptr);
}
