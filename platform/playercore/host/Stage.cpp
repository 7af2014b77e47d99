/*
 * Reaches the host's main window, its screen manager and the objects on the page, and wraps the
 * host calls that draw the page or mark it as changed. Nothing is cached: Screen asks the host for
 * the window each time, so its result has to be tested for null on each use. The dirty flag
 * belongs to the host; ShowChange sets it, while KeepDirtyFlag puts back what it found.
 */
#include "platform/playercore/host/Stage.h"

#include "platform/engine/Engine.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/host/Exports.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace core {

HWND StageWindow() {
    return HOST(DTGetMainWindow)();
}

KFScrnmgr* Screen() {
    return GetScreenManager(StageWindow());
}

KFObject* FindObject(DWORD id) {
    const KFScrnmgr* screen = Screen();
    return screen ? screen->ObjectList().GetObjectA(id) : nullptr;
}

bool IsRunning() {
    const KFScrnmgr* screen = Screen();
    return screen && screen->IsRunMode();
}

std::string EditedPagePath() {
    const char* path = HOST(DTGetSdtName)();
    return path ? path : "";
}

// The extension has to start with its dot, because the untitled case skips one character: ".abc"
// gives the file "abc" in the current folder.
std::string FileBesidePage(const std::string& pagePath, const char* extension) {
    // The untitled page has no extension, and the shell gives its files the bare extension in the current folder.
    if (win::ExtensionOf(pagePath).empty()) return win::FullPath(extension + 1);
    std::string refusal;
    return win::NameAfter(
               pagePath, [&](const std::wstring& page) { return win::WithExtension(page, win::ToWide(extension)); },
               refusal)
        .value_or("");
}

void ShowStage() {
    if (HWND stage = StageWindow()) ShowWindow(stage, IsIconic(stage) ? SW_RESTORE : SW_SHOW);
}

void RedrawStage() {
    if (KFScrnmgr* screen = Screen()) screen->CurrentGroup()->Draw();
}

void ShowChange() {
    RedrawStage();
    HOST(DTSetDirtyFlag)(TRUE);
}

void LoadPalette(const std::string& pagePath) {
    KFScrnmgr* screen = Screen();
    if (!screen) return;
    std::string palette = FileBesidePage(pagePath, kPaletteExtension);
    const CProject* project = GetQuildoc()->GetActiveProject();
    // Without an open project the page's own path stays, even if no such file exists.
    if (project && !win::IsFile(palette)) palette = ApplicationPalettePath(project->Folder());
    screen->CurrentGroup()->SetColorTableFromFile(palette);
}

// Holds the flag as it was, so a page that was already dirty stays dirty afterwards.
KeepDirtyFlag::KeepDirtyFlag() : m_dirty(HOST(DTGetDirtyFlag)()) {}

KeepDirtyFlag::~KeepDirtyFlag() {
    HOST(DTSetDirtyFlag)(m_dirty);
}

int ShowMessage(const std::string& text, UINT style) {
    return MessageBoxA(GetActiveWindow(), text.c_str(), "VARO", style | MB_TASKMODAL);
}

void ShowError(const std::string& text) {
    ShowMessage(text, MB_OK | MB_ICONERROR);
}

}  // namespace core
