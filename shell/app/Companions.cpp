#include "shell/app/Companions.h"

#include <shellapi.h>

#include "dnd/DndApi.h"
#include "platform/playercore/DesignTimeApi.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "shell/api/ShellApi.h"

namespace shell {
namespace {

HMODULE g_playerCore = nullptr;
decltype(&VaroTimerProc) g_timerProc = nullptr;
HMODULE g_dragAndDrop = nullptr;

}  // namespace

void LoadPlayerCore() {
    g_playerCore = win::LoadProgramLibrary(kPlayerCoreFile);
    g_timerProc = win::FindExport<decltype(VaroTimerProc)>(g_playerCore, "VaroTimerProc");
}

bool CallVaroInitNotify() {
    const auto notify = win::FindExport<decltype(VaroInitNotify)>(g_playerCore, "VaroInitNotify");
    if (notify) notify(nullptr, nullptr, nullptr, 0, 0);
    return notify != nullptr;
}

void CallVaroTimerProc(UINT_PTR timerId) {
    if (g_timerProc) g_timerProc(timerId);
}

void AcceptDrops(HWND window) {
    g_dragAndDrop = win::LoadProgramLibrary("ZTKV7DND.DLL");
    if (!g_dragAndDrop) return;
    DragAcceptFiles(window, TRUE);
    _DndInitInfo info{0, _DndInitInfo::kTarget, QuillonDropFunction};
    if (const auto init = win::FindExport<decltype(DnDInit)>(g_dragAndDrop, "DnDInit")) {
        init(window, &info, kDndWindowMode, nullptr);
    }
}

void StopAcceptingDrops(HWND window) {
    const win::UniqueLibrary library(std::exchange(g_dragAndDrop, nullptr));
    if (const auto terminate = win::FindExport<decltype(DnDTerminate)>(library.Get(), "DnDTerminate")) {
        terminate(window, kDndWindowMode, nullptr);
    }
}

}  // namespace shell
