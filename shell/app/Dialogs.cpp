#include "shell/app/Dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/app/Messages.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/palettes/DebugPalette.h"
#include "shell/palettes/MainPalette.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/palettes/PluginListPalette.h"

namespace shell {
namespace {

constexpr int kDialogPathSize = 257;
constexpr int kFileTitleSize = 256;

std::vector<ModalDialog*> g_openDialogs;

std::string SingleFilter(const char* description, const char* extension) {
    return std::string(description) + '\0' + "*." + extension + '\0';
}

}  // namespace

void DisableModelessWindows() {
    CDTApp& app = App();
    if (app.m_disableCount++ > 0) return;
    app.m_wasEnabled.clear();
    // The Priorities palette stays usable.
    for (HWND window : {app.m_hMainWnd, app.m_pMainPalette->m_hWnd, app.m_pObjectList->m_hWnd, app.m_pBehavior->m_hWnd,
                        app.m_pDebug->m_hWnd, app.m_pPlugList->m_hWnd}) {
        if (!window || !IsWindowEnabled(window)) continue;
        EnableWindow(window, FALSE);
        app.m_wasEnabled.push_back(window);
    }
}

void EnableModelessWindows() {
    CDTApp& app = App();
    if (app.m_disableCount == 0 || --app.m_disableCount > 0) return;
    for (HWND window : app.m_wasEnabled) EnableWindow(window, TRUE);
    // A dialog that closes while its owner is disabled cannot hand the activation back to it.
    if (!GetActiveWindow() && IsWindowVisible(app.m_hMainWnd)) SetActiveWindow(app.m_hMainWnd);
}

void CenterWindowOnParent(HWND parent, HWND window) {
    RECT outer{};
    RECT inner{};
    GetWindowRect(parent, &outer);
    GetWindowRect(window, &inner);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(parent, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcWork;

    const LONG width = inner.right - inner.left;
    const LONG height = inner.bottom - inner.top;
    const LONG x = std::max(std::min((outer.left + outer.right - width) / 2, screen.right - width), screen.left);
    const LONG y = std::max(std::min((outer.top + outer.bottom - height) / 2, screen.bottom - height), screen.top);
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CommonFileDialog(HINSTANCE instance, HWND owner, char* buffer, int bufferSize, const char* filterDescription,
                      const char* extension, const char* title, bool save, const char* initialFolder) {
    // The system names the chosen file wide; the narrow dialog would best-fit the name into another file's.
    std::wstring path = win::ToWide({buffer, strnlen(buffer, std::min(bufferSize, kDialogPathSize - 1))});
    path.resize(kDialogPathSize);
    std::wstring fileTitle(kFileTitleSize, L'\0');
    const std::wstring filter = win::ToWide(SingleFilter(filterDescription, extension));
    const std::wstring wideExtension = win::ToWide(extension);
    const std::wstring wideTitle = title ? win::ToWide(title) : std::wstring();
    const std::wstring wideFolder = initialFolder ? win::ToWide(initialFolder) : std::wstring();

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hInstance = instance;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kDialogPathSize;
    dialog.lpstrFileTitle = fileTitle.data();
    dialog.nMaxFileTitle = kFileTitleSize;
    dialog.lpstrInitialDir = initialFolder ? wideFolder.c_str() : nullptr;
    dialog.lpstrTitle = title ? wideTitle.c_str() : nullptr;
    dialog.lpstrDefExt = wideExtension.c_str();
    dialog.Flags = OFN_HIDEREADONLY;

    const ModelessWindowsDisabled disabled;
    if (!(save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog))) return false;
    const std::wstring chosen = path.c_str();
    // A page opened by its short name would show that one, and be saved under it.
    std::string refusal;
    const std::optional<std::string> narrow = win::ReachablePath(chosen, "the file", refusal);
    if (!narrow) {
        ShowMessage(refusal, MB_OK | MB_ICONWARNING, owner);
        return false;
    }
    if (narrow->size() >= static_cast<size_t>(std::min(bufferSize, kDialogPathSize))) return false;
    std::memcpy(buffer, narrow->c_str(), narrow->size() + 1);
    return true;
}

bool ModalDialog::Run() {
    const ModelessWindowsDisabled disabled;
    g_openDialogs.push_back(this);
    const INT_PTR result = DialogBoxParamA(App().m_hInstance, MAKEINTRESOURCEA(m_templateId), App().m_hMainWnd,
                                           Procedure, reinterpret_cast<LPARAM>(this));
    std::erase(g_openDialogs, this);
    return result == IDOK;
}

HWND ModalDialog::WindowOf(int templateId) {
    const auto found = std::ranges::find(g_openDialogs, templateId, &ModalDialog::m_templateId);
    return found == g_openDialogs.end() ? nullptr : (*found)->m_window;
}

std::string ModalDialog::ItemText(int id, size_t maxLength) const {
    return win::ItemText(m_window, id).substr(0, maxLength);
}

INT_PTR CALLBACK ModalDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrA(window, DWLP_USER, lParam);
    auto* dialog = reinterpret_cast<ModalDialog*>(GetWindowLongPtrA(window, DWLP_USER));
    if (!dialog) return FALSE;
    return Guarded<INT_PTR>(FALSE, [&]() -> INT_PTR {
        if (message == WM_INITDIALOG) return dialog->Attach(window);
        if (message != WM_COMMAND) return FALSE;
        dialog->Dispatch(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    });
}

bool ModalDialog::Attach(HWND window) {
    m_window = window;
    SetWindowContextHelpId(window, m_helpContext);
    CenterWindowOnParent(App().m_hMainWnd, window);
    return OnInit();
}

void ModalDialog::Dispatch(int id, int notification) {
    if (id != IDOK && id != IDCANCEL) {
        OnCommand(id, notification);
    } else if (id == IDCANCEL || OnOk()) {
        EndDialog(m_window, id);
    }
}

}  // namespace shell
