// Takes the place of the player core, which never asks for a page that cannot be opened. It opens the content; then
// the page that the arguments name, if any; and, when that fails, the current page again.
#include "platform/win/Paths.h"

extern "C" __declspec(dllexport) void VaroInitNotify(const char* content, const char* arguments) {
    const auto openScene = win::FindExport<BOOL(const char*)>(::GetModuleHandleA(nullptr), "DTOpenScene");
    openScene(content);
    if (*arguments && !openScene(arguments)) openScene(nullptr);
}
