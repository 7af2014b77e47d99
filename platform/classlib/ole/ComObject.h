// Inside the class library: reference counting for the COM objects that OLE is given.
#pragma once

#include <windows.h>

#include <ole2.h>

#include "platform/classlib/core/Exception.h"
#include "platform/classlib/core/ModuleState.h"

namespace classlib {

// Keeps count of the objects that are alive, for AfxDllCanUnloadNow.
void CountComObjects(int change);

// Made with new, and starts with one reference.
template <class Interface>
class ComObject : public Interface {
public:
    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        *object = id == IID_IUnknown || id == __uuidof(Interface) ? this : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ::InterlockedIncrement(&m_references); }
    STDMETHODIMP_(ULONG) Release() override {
        const LONG left = ::InterlockedDecrement(&m_references);
        if (left == 0) delete this;
        return left;
    }

protected:
    ComObject() { CountComObjects(+1); }
    virtual ~ComObject() { CountComObjects(-1); }

    // Runs the body of a COM method in the creator's module, keeping the object alive and exceptions in.
    template <class Body>
    HRESULT Guarded(Body body) {
        const ModuleStateGuard moduleState(m_module);
        AddRef();
        HRESULT result = E_UNEXPECTED;
        try {
            result = body();
        } catch (...) {
            ReportCurrentException();
        }
        Release();
        return result;
    }

private:
    LONG m_references = 1;
    HINSTANCE m_module = AfxGetResourceHandle();
};

}  // namespace classlib
