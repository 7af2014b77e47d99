// Calls the exports of DesignTimeApi.h by name: HOST(DTRun)() or EDITOR(RestoreWindows)(). An export that the module
// lacks does nothing and gives zero.
#pragma once

#include <windows.h>

#include "platform/playercore/DesignTimeApi.h"
#include "platform/win/Paths.h"

namespace core {

template <typename Function>
class Export;

template <typename Result, typename... Arguments>
class Export<Result(Arguments...)> {
public:
    Export(HMODULE module, const char* name) : m_function(win::FindExport<Result(Arguments...)>(module, name)) {}

    Result operator()(Arguments... arguments) const { return m_function ? m_function(arguments...) : Result(); }

private:
    Result (*m_function)(Arguments...);
};

// Null in the player, and once the editor has been shut down.
HMODULE EditorModule();

}  // namespace core

#define HOST(name) core::Export<decltype(::name)>(::GetModuleHandleA(nullptr), #name)
#define EDITOR(name) core::Export<decltype(::name)>(core::EditorModule(), #name)
