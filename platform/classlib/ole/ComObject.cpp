/*
 * Counts live ComObject instances in an atomic, so that several threads can change it, and allows
 * unloading at zero. AfxDllGetClassObject offers no classes.
 */
#include "platform/classlib/ole/ComObject.h"

#include <atomic>

#include "platform/classlib/app/WinApp.h"

namespace {

std::atomic<int> liveObjects = 0;

}  // namespace

void classlib::CountComObjects(int change) {
    liveObjects += change;
}

HRESULT AfxDllGetClassObject(REFCLSID, REFIID, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT AfxDllCanUnloadNow() {
    return liveObjects == 0 ? S_OK : S_FALSE;
}
