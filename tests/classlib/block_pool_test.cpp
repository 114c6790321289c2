// Block pools: sizes, the order in which a chunk hands out its blocks, giving every chunk
// back with the last block, and the shared pools.
#include <gtest/gtest.h>

#include <cstdint>

#include "classlib/block_pool.h"

namespace {

int chunkCount(const BlockPool& pool) {
  // The chain link of a chunk starts with the link of the previous chunk.
  int n = 0;
  for (void* link = pool.chunks; link; link = *static_cast<void**>(link)) ++n;
  return n;
}

TEST(BlockPoolTest, SizesAreRoundedToWholeWordsAndChunks) {
  struct Case {
    int blockSize, perChunk;
    int wantBlock, wantPerChunk, wantChunk;
  };
  const Case cases[] = {{5, 0, 8, 1, 12}, {0, 3, 4, 3, 16}, {8, 30, 8, 30, 244}, {-2, -1, 4, 1, 8}};
  for (const Case& c : cases) {
    BlockPool pool(c.blockSize, c.perChunk);
    EXPECT_EQ(pool.blockSize, c.wantBlock) << c.blockSize;
    EXPECT_EQ(pool.blocksPerChunk, c.wantPerChunk) << c.perChunk;
    EXPECT_EQ(pool.chunkSize, c.wantChunk);
    EXPECT_GE(pool.blockStride(), static_cast<int>(sizeof(void*)));  // room for the free link
    EXPECT_GE(pool.blockStride(), pool.blockSize);
  }
}

TEST(BlockPoolTest, ChunkHandsOutItsBlocksFromTheLastDown) {
  BlockPool pool(16, 3);
  auto* b1 = static_cast<char*>(pool.allocBlock());
  EXPECT_EQ(chunkCount(pool), 1);
  auto* b2 = static_cast<char*>(pool.allocBlock());
  auto* b3 = static_cast<char*>(pool.allocBlock());
  EXPECT_EQ(b1 - b2, pool.blockStride());
  EXPECT_EQ(b2 - b3, pool.blockStride());
  EXPECT_EQ(chunkCount(pool), 1);
  EXPECT_EQ(pool.freeBlocks, nullptr);
  void* b4 = pool.allocBlock();
  EXPECT_EQ(chunkCount(pool), 2);
  EXPECT_EQ(pool.liveBlocks, 4);
  for (char* b : {b1, b2, b3}) std::fill_n(b, 16, 'x');  // blocks are really 16 bytes

  pool.freeBlock(b2);
  EXPECT_EQ(pool.allocBlock(), b2);  // the free list is last in, first out
  for (void* b : {static_cast<void*>(b1), static_cast<void*>(b2), static_cast<void*>(b3), b4}) {
    pool.freeBlock(b);
  }
  EXPECT_EQ(pool.liveBlocks, 0);
  EXPECT_EQ(pool.chunks, nullptr);
  EXPECT_EQ(pool.freeBlocks, nullptr);
  void* again = pool.allocBlock();
  EXPECT_EQ(chunkCount(pool), 1);
  pool.freeBlock(again);
}

TEST(BlockPoolTest, AddChunkPutsEveryBlockOnTheFreeList) {
  BlockPool pool(4, 2);
  pool.addChunk();
  EXPECT_EQ(pool.liveBlocks, 0);
  void* a = pool.allocBlock();
  void* b = pool.allocBlock();
  EXPECT_EQ(chunkCount(pool), 1);
  pool.allocBlock();
  EXPECT_EQ(chunkCount(pool), 2);
  pool.freeBlock(a);
  pool.freeBlock(b);
}

TEST(BlockPoolTest, SharedPoolsLiveAsLongAsTheirLastHolder) {
  SharedBlockPool first;
  SharedBlockPool second;
  BlockPool* pool = getSharedPool(&first, 6, 2);
  EXPECT_EQ(pool->blockSize, 8);
  EXPECT_EQ(getSharedPool(&second, 8, 5), pool);  // same size: the same pool, larger chunks
  EXPECT_EQ(pool->blocksPerChunk, 5);
  EXPECT_EQ(pool->chunkSize, 44);
  EXPECT_EQ(pool->shareCount, 2);

  void* block = pool->allocBlock();
  first.release();  // the other holder still uses it
  EXPECT_EQ(pool->shareCount, 1);
  pool->freeBlock(block);

  SharedBlockPool other;
  EXPECT_NE(getSharedPool(&other, 12, 1), pool);
  second.release();
  SharedBlockPool fresh;
  EXPECT_EQ(getSharedPool(&fresh, 8, 1)->shareCount, 1);
}

TEST(BlockPoolTest, ChunksMadeBeforeAndAfterEnlargingAreFreed) {
  // Under AddressSanitizer a chunk freed with the wrong start would be reported.
  SharedBlockPool small;
  SharedBlockPool large;
  BlockPool* pool = getSharedPool(&small, 24, 1);
  void* a = pool->allocBlock();
  getSharedPool(&large, 24, 4);
  void* b = pool->allocBlock();
  EXPECT_EQ(chunkCount(*pool), 2);
  pool->freeBlock(a);
  pool->freeBlock(b);
  EXPECT_EQ(pool->chunks, nullptr);
}

}  // namespace
