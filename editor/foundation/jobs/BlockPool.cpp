#include "editor/foundation/jobs/BlockPool.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <new>
#include <utility>

// One allocation: this header, a bit for each slot that is taken, and the slots. A slot is a pointer back to its
// chunk, followed by the block.
struct BlockPool::Chunk {
    Chunk* next;
    std::size_t blockSize;
    unsigned hint;  // a slot that is probably free, or kChunkFull
    BYTE* slots;

    BYTE* Bitmap() { return reinterpret_cast<BYTE*>(this + 1); }
    bool IsTaken(unsigned slot) { return Bitmap()[slot / 8] & (1u << slot % 8); }
    void Flip(unsigned slot) { Bitmap()[slot / 8] ^= static_cast<BYTE>(1u << slot % 8); }
};

namespace {

constexpr unsigned kChunkFull = UINT_MAX;

std::size_t PointerAligned(std::size_t size) {
    return (size + sizeof(void*) - 1) / sizeof(void*) * sizeof(void*);
}

std::size_t SlotSize(std::size_t blockSize) {
    return sizeof(void*) + PointerAligned(blockSize);
}

void* BlockInSlot(void* slot, void* chunk) {
    auto* backPointer = static_cast<void**>(slot);
    *backPointer = chunk;
    return backPointer + 1;
}

}  // namespace

void BlockPool::Init(unsigned blocksPerChunk) {
    m_blocksPerChunk = blocksPerChunk == 0 ? kDefaultBlocksPerChunk : std::min(blocksPerChunk, kChunkFull - 1);
    m_heap = ::HeapCreate(HEAP_NO_SERIALIZE, 0, 0);
}

void* BlockPool::Alloc(std::size_t size) {
    std::lock_guard lock(m_lock);
    if (m_closed) return nullptr;

    Chunk** place = &m_first;
    while (*place && (*place)->blockSize < size) place = &(*place)->next;
    for (Chunk* chunk = *place; chunk && chunk->blockSize == size; chunk = chunk->next) {
        if (void* block = TakeSlot(*chunk)) return block;
    }
    if (Chunk* chunk = NewChunk(size)) {
        chunk->next = std::exchange(*place, chunk);
        return TakeSlot(*chunk);
    }
    void* lone = ::HeapAlloc(::GetProcessHeap(), 0, SlotSize(size));
    return lone ? BlockInSlot(lone, nullptr) : nullptr;
}

void BlockPool::Free(void* block) {
    std::lock_guard lock(m_lock);
    if (m_closed || !block) return;

    void** backPointer = static_cast<void**>(block) - 1;
    auto* chunk = static_cast<Chunk*>(*backPointer);
    if (!chunk) {
        ::HeapFree(::GetProcessHeap(), 0, backPointer);
        return;
    }
    const auto offset = static_cast<std::size_t>(reinterpret_cast<BYTE*>(backPointer) - chunk->slots);
    const auto slot = static_cast<unsigned>(offset / SlotSize(chunk->blockSize));
    chunk->Flip(slot);
    if (chunk->hint >= m_blocksPerChunk) chunk->hint = slot;
}

void BlockPool::Destroy() {
    std::lock_guard lock(m_lock);
    m_closed = true;
    while (m_first) ::HeapFree(Heap(), 0, std::exchange(m_first, m_first->next));
    if (m_heap) ::HeapDestroy(std::exchange(m_heap, nullptr));
}

BlockPool::Chunk* BlockPool::NewChunk(std::size_t blockSize) {
    const std::size_t headSize = sizeof(Chunk) + PointerAligned(BitmapSize());
    if (m_blocksPerChunk > (SIZE_MAX - headSize) / SlotSize(blockSize)) return nullptr;
    auto* memory = static_cast<BYTE*>(::HeapAlloc(Heap(), 0, headSize + m_blocksPerChunk * SlotSize(blockSize)));
    if (!memory) return nullptr;

    auto* chunk = new (memory) Chunk{nullptr, blockSize, 0, memory + headSize};
    std::fill_n(chunk->Bitmap(), BitmapSize(), BYTE{0});
    // The bits that stand for no slot count as taken.
    for (unsigned slot = m_blocksPerChunk; slot % 8 != 0; ++slot) chunk->Flip(slot);
    return chunk;
}

void* BlockPool::TakeSlot(Chunk& chunk) const {
    if (chunk.hint == kChunkFull) return nullptr;

    unsigned slot = chunk.hint;
    if (slot >= m_blocksPerChunk || chunk.IsTaken(slot)) {
        const BYTE* begin = chunk.Bitmap();
        const BYTE* end = begin + BitmapSize();
        const BYTE* open = std::find_if(begin, end, [](BYTE bits) { return bits != UCHAR_MAX; });
        if (open == end) {
            chunk.hint = kChunkFull;
            return nullptr;
        }
        slot = static_cast<unsigned>((open - begin) * 8 + std::countr_one(*open));
    }
    chunk.Flip(slot);
    chunk.hint = slot + 1;
    return BlockInSlot(chunk.slots + slot * SlotSize(chunk.blockSize), &chunk);
}
