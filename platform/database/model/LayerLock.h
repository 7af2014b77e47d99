// The recursive lock under which all database objects of the process are used. It is never held across a callback.
#pragma once

#include <windows.h>

#include <mutex>

namespace odb {

// Several times cheaper than std::recursive_mutex here, which matters because every handle operation locks.
class CriticalSection {
public:
    CriticalSection() { InitializeCriticalSection(&m_section); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    ~CriticalSection() { DeleteCriticalSection(&m_section); }

    void lock() { EnterCriticalSection(&m_section); }
    bool try_lock() { return TryEnterCriticalSection(&m_section) != 0; }
    void unlock() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

class LayerLock : public std::unique_lock<CriticalSection> {
public:
    LayerLock() : unique_lock(Section()) {}
    explicit LayerLock(std::try_to_lock_t tag) : unique_lock(Section(), tag) {}

private:
    static CriticalSection& Section();
};

}  // namespace odb
