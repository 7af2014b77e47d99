/*
 * Keeps one current module per thread. Guards swap theirs in and put the previous one back, so
 * nested guards have to end in reverse order, as scopes do.
 */
#include "platform/classlib/core/ModuleState.h"

#include <utility>

#include "platform/classlib/app/WinApp.h"

namespace {

thread_local HINSTANCE currentModule = nullptr;

}  // namespace

ModuleStateGuard::ModuleStateGuard(HINSTANCE module) : m_previous(std::exchange(currentModule, module)) {}

ModuleStateGuard::~ModuleStateGuard() {
    currentModule = m_previous;
}

HINSTANCE AfxGetResourceHandle() {
    if (currentModule) return currentModule;
    const CWinApp* app = AfxGetApp();
    return app ? app->m_hInstance : ::GetModuleHandle(nullptr);
}
