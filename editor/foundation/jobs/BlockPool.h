// An allocator for the many small, equal blocks that pass between the UI thread and the database thread.
#pragma once

#include <windows.h>

#include <cstddef>
#include <mutex>

#include "platform/win/Handles.h"

// Blocks come in chunks from a private heap. They are aligned for pointers and not zeroed. Any thread may call.
class BlockPool : win::Pinned {
public:
    static constexpr unsigned kDefaultBlocksPerChunk = 30;

    explicit BlockPool(unsigned blocksPerChunk = 0) { Init(blocksPerChunk); }
    ~BlockPool() { Destroy(); }

    // Null when the pool is closed or memory is exhausted.
    void* Alloc(std::size_t size);
    void Free(void* block);
    // Closes the pool and frees all its memory, also the blocks that are still in use.
    void Destroy();

private:
    struct Chunk;

    void Init(unsigned blocksPerChunk);
    Chunk* NewChunk(std::size_t blockSize);
    void* TakeSlot(Chunk& chunk) const;
    std::size_t BitmapSize() const { return (std::size_t{m_blocksPerChunk} + 7) / 8; }
    HANDLE Heap() const { return m_heap ? m_heap : ::GetProcessHeap(); }

    HANDLE m_heap = nullptr;  // does no locking of its own
    unsigned m_blocksPerChunk = 0;
    Chunk* m_first = nullptr;  // by ascending block size, and within one size the newest first
    bool m_closed = false;
    std::mutex m_lock;
};
