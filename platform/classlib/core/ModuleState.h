// Which of the modules that share the class library is using it: that module supplies the resources.
#pragma once

#include <windows.h>

#include "platform/win/Paths.h"

// Makes the caller's module the current one of this thread until the scope ends. Every entry into a library opens with
// `ModuleStateGuard moduleState;`. Message handlers need none: a window remembers the module that created it.
class ModuleStateGuard {
public:
    explicit ModuleStateGuard(HINSTANCE module = win::ThisModule());
    ~ModuleStateGuard();
    ModuleStateGuard(const ModuleStateGuard&) = delete;
    ModuleStateGuard& operator=(const ModuleStateGuard&) = delete;

private:
    HINSTANCE m_previous;
};

// The current module. Outside any guard it is that of the application object, or else the program.
HINSTANCE AfxGetResourceHandle();
inline HINSTANCE AfxGetInstanceHandle() {
    return AfxGetResourceHandle();
}
