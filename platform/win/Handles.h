// Owners of Windows handles, and scopes that undo what they did.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <utility>

namespace win {

// Owns one handle and closes it with `Close`. Null is "none".
template <typename Handle, auto Close>
class Unique {
public:
    Unique() = default;
    explicit Unique(Handle handle) : m_handle(handle) {}
    Unique(Unique&& other) noexcept : m_handle(other.Release()) {}
    Unique& operator=(Unique&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~Unique() { Reset(); }

    explicit operator bool() const { return m_handle != nullptr; }
    Handle Get() const { return m_handle; }
    Handle Release() { return std::exchange(m_handle, nullptr); }
    void Reset(Handle handle = nullptr) {
        if (Handle old = std::exchange(m_handle, handle)) Close(old);
    }
    // For calls that return the handle through a pointer.
    Handle* Put() {
        Reset();
        return &m_handle;
    }

private:
    Handle m_handle = nullptr;
};

using UniqueHandle = Unique<HANDLE, ::CloseHandle>;
using UniqueKey = Unique<HKEY, ::RegCloseKey>;
using UniqueGlobal = Unique<HGLOBAL, ::GlobalFree>;
using UniqueLibrary = Unique<HMODULE, ::FreeLibrary>;
using UniqueWindow = Unique<HWND, ::DestroyWindow>;
using UniqueMenu = Unique<HMENU, ::DestroyMenu>;
using UniqueIcon = Unique<HICON, ::DestroyIcon>;
using UniqueDC = Unique<HDC, ::DeleteDC>;
using UniqueBitmap = Unique<HBITMAP, ::DeleteObject>;
using UniqueBrush = Unique<HBRUSH, ::DeleteObject>;
using UniqueFont = Unique<HFONT, ::DeleteObject>;
using UniquePalette = Unique<HPALETTE, ::DeleteObject>;
using UniquePen = Unique<HPEN, ::DeleteObject>;
using UniqueRegion = Unique<HRGN, ::DeleteObject>;

// CreateFile reports a failure with another value than null.
inline UniqueHandle OwnFile(HANDLE file) {
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// A base for what can be neither copied nor moved.
class Pinned {
public:
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

// Calls a function when the scope ends.
template <typename Function>
class ScopeExit : Pinned {
public:
    explicit ScopeExit(Function function) : m_function(std::move(function)) {}
    ~ScopeExit() { m_function(); }

private:
    Function m_function;
};

// Gives a variable a value until the scope ends.
template <typename T>
class ScopedValue : Pinned {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_previous(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { m_variable = std::move(m_previous); }

private:
    T& m_variable;
    T m_previous;
};

// Keeps a GDI object selected into a device context.
class Selected : Pinned {
public:
    Selected(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(::SelectObject(dc, object)) {}
    ~Selected() { ::SelectObject(m_dc, m_previous); }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Puts everything about a device context back as it was.
class SavedDC : Pinned {
public:
    explicit SavedDC(HDC dc) : m_dc(dc), m_state(::SaveDC(dc)) {}
    ~SavedDC() { ::RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};

// The device context of a window's client area; of the screen for no window.
class ClientDC : Pinned {
public:
    explicit ClientDC(HWND window = nullptr) : m_window(window), m_dc(::GetDC(window)) {}
    ~ClientDC() { ::ReleaseDC(m_window, m_dc); }
    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// The device context for answering WM_PAINT.
class PaintDC : Pinned {
public:
    explicit PaintDC(HWND window) : m_window(window) { ::BeginPaint(window, &m_paint); }
    ~PaintDC() { ::EndPaint(m_window, &m_paint); }
    operator HDC() const { return m_paint.hdc; }
    const RECT& Area() const { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// Keeps a global memory block locked. A null or invalid block has no data and the size 0.
class LockedGlobal : Pinned {
public:
    explicit LockedGlobal(HGLOBAL block) : m_block(block), m_data(block ? ::GlobalLock(block) : nullptr) {}
    ~LockedGlobal() {
        if (m_data) ::GlobalUnlock(m_block);
    }

    explicit operator bool() const { return m_data != nullptr; }
    size_t Size() const { return m_data ? ::GlobalSize(m_block) : 0; }
    std::span<BYTE> Bytes() const { return {static_cast<BYTE*>(m_data), Size()}; }
    template <typename T>
    T* As() const {
        return static_cast<T*>(m_data);
    }

private:
    HGLOBAL m_block;
    void* m_data;
};

// A new movable block that holds a copy of `size` bytes; none when memory is short.
UniqueGlobal CopyToGlobal(const void* data, size_t size);

// Shows the hourglass.
class WaitCursor : Pinned {
public:
    WaitCursor() : m_previous(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { ::SetCursor(m_previous); }

private:
    HCURSOR m_previous;
};

// Owns one reference to a COM object.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    explicit ComPtr(Interface* owned) : m_owner(owned) {}

    explicit operator bool() const { return static_cast<bool>(m_owner); }
    Interface* operator->() const { return Get(); }
    Interface* Get() const { return m_owner.Get(); }
    Interface* Detach() { return m_owner.Release(); }
    void Reset() { m_owner.Reset(); }
    Interface** Put() { return m_owner.Put(); }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

private:
    static void ReleaseObject(Interface* object) { object->Release(); }
    Unique<Interface*, ReleaseObject> m_owner;
};

}  // namespace win
