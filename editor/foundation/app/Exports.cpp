// The entries through which the host starts and stops the library, and those that COM expects of one.
#include <windows.h>

#include <ole2.h>
#include <olectl.h>

#include "editor/appmanager/ProjectFrame.h"
#include "editor/foundation/app/EditorApp.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/playercore/DesignTimeApi.h"

HWND EditorStartup() {
    ModuleStateGuard moduleState;
    if (!EditorApp().InitInstance()) return nullptr;
    const CProjectFrame* frame = EditorApp().GetProjectFrame();
    return frame ? frame->GetSafeHwnd() : nullptr;
}

void EditorShutdown() {
    ModuleStateGuard moduleState;
    if (EditorApp().IsStarted()) EditorApp().ExitInstance();
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID interfaceId, void** object) {
    ModuleStateGuard moduleState;
    return AfxDllGetClassObject(classId, interfaceId, object);
}

STDAPI DllCanUnloadNow() {
    ModuleStateGuard moduleState;
    return AfxDllCanUnloadNow();
}

// The library has no COM class to register.
STDAPI DllRegisterServer() {
    return S_OK;
}
