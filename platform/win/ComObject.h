// A base for the COM objects that we implement.
#pragma once

#include <windows.h>

#include <ole2.h>

#include "platform/win/Handles.h"

namespace win {

// IUnknown for an object with one interface. It starts with one reference, and deletes itself with the last.
template <typename Interface>
class ComObject : public Interface, Pinned {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        *object = id == IID_IUnknown || id == __uuidof(Interface) ? static_cast<Interface*>(this) : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ::InterlockedIncrement(&m_references); }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = ::InterlockedDecrement(&m_references);
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~ComObject() = default;

private:
    LONG m_references = 1;
};

// A request for the whole content of one format.
inline FORMATETC ContentFormat(UINT format, DWORD medium) {
    return {static_cast<CLIPFORMAT>(format), nullptr, DVASPECT_CONTENT, -1, medium};
}

}  // namespace win
