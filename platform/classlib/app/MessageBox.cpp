#include "platform/classlib/app/MessageBox.h"

#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/windows/Wnd.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

int AfxMessageBox(const char* text, UINT type) {
    if ((type & MB_ICONMASK) == 0) {
        const UINT buttons = type & MB_TYPEMASK;
        type |= buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? MB_ICONQUESTION : MB_ICONWARNING;
    }
    const HWND owner = AfxGetDialogOwner(::GetActiveWindow());
    return ::MessageBox(owner, text, AfxGetAppName(), owner ? type : type | MB_TASKMODAL);
}

int AfxMessageBox(UINT textId, UINT type) {
    return AfxMessageBox(CString::FromResource(textId), type);
}

const char* AfxGetAppName() {
    if (const CWinApp* app = AfxGetApp()) return app->GetAppName();
    static const std::string programTitle = AfxGetProgramTitle();
    return programTitle.c_str();
}

std::string AfxGetProgramTitle() {
    const std::string title = win::ResourceString(::GetModuleHandle(nullptr), AFX_IDS_APP_TITLE);
    return title.empty() ? win::BaseNameOf(win::ModulePath(nullptr)) : title;
}

HWND AfxGetDialogOwner(HWND parent) {
    if (parent) return ::GetAncestor(parent, GA_ROOT);
    const CWnd* mainWindow = AfxGetMainWnd();
    if (!mainWindow) return nullptr;

    // A window behind a modal dialog is disabled, and would be enabled again when a box that it owned closed.
    if (mainWindow->IsWindowEnabled()) return mainWindow->m_hWnd;
    const HWND active = ::GetActiveWindow();
    return active ? active : ::GetLastActivePopup(mainWindow->m_hWnd);
}
