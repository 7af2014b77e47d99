// Counted handles for database objects. A handle is one pointer, and may also carry a marker code (0 to 9) or a dead
// address, which it copies and drops without a call.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/database/ODBBaseClass.h"

inline constexpr std::uintptr_t kFirstObjectAddress = 10;
inline constexpr std::uintptr_t kFreedMemoryPattern = 0xFEEEFEEE;

inline bool IsLiveDbObject(const void* address) {
    const auto value = reinterpret_cast<std::uintptr_t>(address);
    return value >= kFirstObjectAddress && value != kFreedMemoryPattern && ODBBaseClass::IsLiveAddress(address);
}

template <class T>
class SmartRef {
public:
    SmartRef() = default;
    SmartRef(std::nullptr_t) {}
    // Takes a reference of its own; see Adopt for the opposite.
    SmartRef(T* object) : m_object(object) { AddReference(); }
    SmartRef(const SmartRef& other) : SmartRef(other.m_object) {}
    SmartRef(SmartRef&& other) noexcept : m_object(other.Detach()) {}
    template <std::derived_from<T> U>
    SmartRef(const SmartRef<U>& other) : SmartRef(other.Get()) {}
    ~SmartRef() { Release(); }

    SmartRef& operator=(SmartRef other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    // Takes over a reference that the caller owns, such as one that Detach put into a tree item.
    static SmartRef Adopt(T* object) {
        SmartRef handle;
        handle.m_object = object;
        return handle;
    }
    // Hands the reference to the caller and leaves the handle empty.
    [[nodiscard]] T* Detach() { return std::exchange(m_object, nullptr); }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }

    bool IsLive() const { return IsLiveDbObject(m_object); }
    explicit operator bool() const { return IsLive(); }
    bool operator==(std::nullptr_t) const { return m_object == nullptr; }
    bool operator==(const ODBBaseClass* object) const { return static_cast<const void*>(m_object) == object; }
    template <class U>
    bool operator==(const SmartRef<U>& other) const {
        return static_cast<const void*>(m_object) == other.Get();
    }

    // The same object as a U; empty unless it is live and is one.
    template <class U>
    SmartRef<U> As() const {
        return IsLive() ? dynamic_cast<U*>(Base(m_object)) : nullptr;
    }
    // ObjectKind::Other for a handle that is not live.
    ObjectKind Kind() const { return IsLive() ? Base(m_object)->GetEClass() : ObjectKind::Other; }

    void Reset(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        if (T* object = Detach(); IsLiveDbObject(object)) Base(object)->Release(file, line, this);
    }
    // Drops the reference, which may be the last: the handle forgets the value so as not to drop it twice.
    void Release() { Reset(); }

private:
    // Every database class has ODBBaseClass as its first and only base, so a handle works on a class that is merely
    // declared.
    static ODBBaseClass* Base(T* object) { return reinterpret_cast<ODBBaseClass*>(object); }

    void AddReference() {
        if (IsLive()) Base(m_object)->AddRef(__FILE__, __LINE__, this);
    }

    T* m_object = nullptr;
};

using ODBBaseClassPtr = SmartRef<ODBBaseClass>;

static_assert(sizeof(ODBBaseClassPtr) == sizeof(void*));
