// A frame's help commands.
#include <optional>

#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/bars/ToolBar.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/classlib/windows/PointerTracker.h"
#include "platform/win/Handles.h"

namespace {

void ShowHelp(DWORD_PTR data) {
    if (CWinApp* app = AfxGetApp()) app->WinHelp(data);
}

// Returns the screen point of a left click. A right click, or the end of the tracking, gives
// nothing and so cancels the help.
std::optional<CPoint> WaitForClick(HWND window) {
    classlib::PointerTracker tracker(window);
    ::SetCursor(::LoadCursor(nullptr, IDC_HELP));
    while (const std::optional<MSG> input = tracker.Next()) {
        if (input->message == WM_LBUTTONDOWN) return input->pt;
        if (input->message == WM_RBUTTONDOWN) break;
    }
    return std::nullopt;
}

}  // namespace

void CFrameWnd::OnHelp() {
    ShowHelp(HID_BASE_RESOURCE + m_resourceId);
}

BOOL CFrameWnd::OnHelpInfo(HELPINFO* info) {
    // For a menu item iCtrlId is the command's id, so this shows the same topic as a choice made
    // in help mode.
    if (info->iContextType == HELPINFO_MENUITEM) ShowHelp(HID_BASE_COMMAND + info->iCtrlId);
    return TRUE;
}

void CFrameWnd::OnContextHelp() {
    if (m_inHelpMode) return;
    const CallScope scope(*this, m_hWnd);
    // The mode has to last through ShowHelpAt, because OnCommand looks at it when the menu choice
    // arrives. It ends when this method returns.
    const win::ScopedValue helpMode(m_inHelpMode, true);
    SetMessageText(AFX_IDS_HELPMODEMESSAGE);
    if (const std::optional<CPoint> click = WaitForClick(m_hWnd)) ShowHelpAt(*click);
    SetMessageText(AFX_IDS_IDLEMESSAGE);
}

void CFrameWnd::ShowHelpAt(CPoint screenPoint) {
    const HWND window = ::WindowFromPoint(screenPoint);
    // Also covers a point with no window, for which the thread id is 0.
    if (::GetWindowThreadProcessId(window, nullptr) != ::GetCurrentThreadId()) return;
    const LPARAM position = MAKELPARAM(screenPoint.x, screenPoint.y);

    if (window == m_hWnd && SendMessage(WM_NCHITTEST, 0, position) == HTMENU) {
        // The menu posts the choice, which OnCommand turns into help while the mode lasts.
        SendMessage(WM_NCLBUTTONDOWN, HTMENU, position);
        MSG choice;
        // The send above returns once the menu has closed, with the choice still in the queue. It
        // is dispatched here, while the mode is on; left for the main loop, it would run the
        // command. The window may have gone in the meantime, hence the test of m_hWnd.
        if (m_hWnd && ::PeekMessage(&choice, m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE)) ::DispatchMessage(&choice);
    } else if (const auto* toolBar = dynamic_cast<CToolBar*>(FromHandlePermanent(window))) {
        toolBar->ScreenToClient(&screenPoint);
        if (const UINT command = toolBar->CommandAt(screenPoint)) ShowHelp(HID_BASE_COMMAND + command);
    } else {
        // Other windows get the message that F1 would send them, and answer it themselves.
        HELPINFO request{sizeof request, HELPINFO_WINDOW, ::GetDlgCtrlID(window), window, 0, screenPoint};
        ::SendMessage(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
    }
}
