// The host's stage and the page on it. Without a host, the getters give nothing and the rest does nothing.
#pragma once

#include <windows.h>

#include <exception>
#include <string>

#include "platform/win/Handles.h"

class KFObject;
class KFScrnmgr;

namespace core {

HWND StageWindow();
KFScrnmgr* Screen();
KFObject* FindObject(DWORD id);
bool IsRunning();
// The page that the shell is editing, whatever a run has put on the stage since.
std::string EditedPagePath();
// The file named after the page's own name with the extension, which includes its dot, as the shell names the page's
// palette and backup, and a page without an extension the bare extension in the current folder; empty where no narrow
// path reaches a file of that name.
std::string FileBesidePage(const std::string& pagePath, const char* extension);

void ShowStage();
void RedrawStage();
// Redraws and marks the page as changed, neither of which the shell does when a property is set.
void ShowChange();
// Uses the page's own palette, else that of the open application.
void LoadPalette(const std::string& pagePath);

// What happens in its scope does not count as a change of the page.
class KeepDirtyFlag : win::Pinned {
public:
    KeepDirtyFlag();
    ~KeepDirtyFlag();

private:
    BOOL m_dirty;
};

int ShowMessage(const std::string& text, UINT style);
void ShowError(const std::string& text);

// For the entries that the host calls, which no exception may leave. False after a failure has been shown.
template <typename Action>
bool ShowingErrors(Action action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        ShowError(error.what());
        return false;
    }
}

}  // namespace core
