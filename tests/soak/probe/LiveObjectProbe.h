// The database keeps the set of its live objects to itself. Each of them is made with `new` and begins with its
// database base class, so the busy blocks of the process's heaps that the set accepts are its live objects. The probe
// is a hook that counts them inside the process that holds them, into memory shared with the test.
#pragma once

#include <windows.h>

#include <algorithm>
#include <span>

#include "platform/database/ODBBaseClass.h"
#include "platform/win/Handles.h"

namespace soak {

// Sent to any window of the hooked thread.
inline constexpr char kLiveObjectProbeMessage[] = "Varo live object probe";

struct ProbedObjects {
    size_t liveObjects;
    size_t busyBlocks;
};

class SharedProbedObjects {
public:
    ProbedObjects& Get() const { return *static_cast<ProbedObjects*>(m_view.Get()); }

private:
    win::UniqueHandle m_mapping{::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                     sizeof(ProbedObjects), kLiveObjectProbeMessage)};
    win::Unique<void*, ::UnmapViewOfFile> m_view{::MapViewOfFile(m_mapping.Get(), FILE_MAP_WRITE, 0, 0, 0)};
};

// Memory of the system's own, since the heaps may not change while they are walked.
class BlockAddresses {
public:
    explicit BlockAddresses(size_t capacity)
        : m_first(static_cast<const void**>(
              ::VirtualAlloc(nullptr, capacity * sizeof(void*), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE))),
          m_capacity(m_first ? capacity : 0) {}
    ~BlockAddresses() {
        if (m_first) ::VirtualFree(m_first, 0, MEM_RELEASE);
    }
    BlockAddresses(const BlockAddresses&) = delete;
    BlockAddresses& operator=(const BlockAddresses&) = delete;

    bool Add(const void* address) {
        if (m_size == m_capacity) return false;
        m_first[m_size++] = address;
        return true;
    }
    std::span<const void* const> All() const { return {m_first, m_size}; }

private:
    const void** m_first;
    size_t m_capacity;
    size_t m_size = 0;
};

// The addresses are gathered with each heap locked, and checked after, because the database's set has a lock of its
// own that a thread may hold while it waits for a heap.
inline ProbedObjects CountLiveObjects() {
    constexpr size_t kMostHeaps = 256;
    constexpr size_t kMostBlocks = size_t{16} << 20;
    HANDLE heaps[kMostHeaps];
    const DWORD heapCount = std::min<DWORD>(::GetProcessHeaps(kMostHeaps, heaps), kMostHeaps);
    BlockAddresses blocks(kMostBlocks);
    for (HANDLE heap : std::span(heaps, heapCount)) {
        if (!::HeapLock(heap)) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (::HeapWalk(heap, &entry)) {
            if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) && !blocks.Add(entry.lpData)) break;
        }
        ::HeapUnlock(heap);
    }
    ProbedObjects counted{0, blocks.All().size()};
    for (const void* address : blocks.All()) {
        if (ODBBaseClass::IsLiveAddress(address)) ++counted.liveObjects;
    }
    return counted;
}

}  // namespace soak
