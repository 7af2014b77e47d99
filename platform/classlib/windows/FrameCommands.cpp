// A frame's commands: their route, the states and prompts of its menu items, and the commands that it answers itself.
#include "platform/classlib/app/WinApp.h"
#include "platform/classlib/bars/StatusBar.h"
#include "platform/classlib/views/View.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/win/Handles.h"

namespace {

// The flags of WM_MENUSELECT when a menu has closed; the menu handle is null then.
constexpr UINT kMenuClosed = 0xFFFF;

// Carries a command's state to one item of a popup. The item is addressed by position, so the
// object is good only while the menu keeps its order. It does not own the menu.
class MenuItemUI : public CCmdUI {
public:
    MenuItemUI(HMENU menu, UINT position, UINT id) : CCmdUI(id), m_menu(menu), m_position(position) {}

    void SetCheck(int check) override {
        ::CheckMenuItem(m_menu, m_position, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
    }
    void SetText(const char* text) override {
        MENUITEMINFO item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STRING;
        item.dwTypeData = const_cast<char*>(text);
        ::SetMenuItemInfo(m_menu, m_position, TRUE, &item);
    }

protected:
    void ShowEnabled(bool enabled) override {
        ::EnableMenuItem(m_menu, m_position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
    }

private:
    HMENU m_menu;
    UINT m_position;
};

}  // namespace

// The view passes the command on to its own document, so the document is asked directly only when
// no view is active. The first target that handles the command ends the search.
bool CFrameWnd::RouteCommand(classlib::RoutedMessage& message) {
    const CallScope scope(*this, m_hWnd);
    CCmdTarget* first = m_activeView;
    if (!first) first = GetActiveDocument();
    if (first && first->RouteCommand(message)) return true;
    return CWnd::RouteCommand(message) || (AfxGetApp() && AfxGetApp()->RouteCommand(message));
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A tool bar's button counts as a menu item, so that it too is dropped when its command has become disabled.
    if (dynamic_cast<CControlBar*>(FromHandlePermanent(reinterpret_cast<HWND>(lParam)))) lParam = 0;
    // In help mode a choice from a menu, tool bar or accelerator, all with lParam 0 here, shows
    // help on the command instead of running it. Messages from other controls still go their usual
    // way.
    if (!m_inHelpMode || lParam != 0) return CWnd::OnCommand(wParam, lParam);
    if (AfxGetApp()) AfxGetApp()->WinHelp(HID_BASE_COMMAND + LOWORD(wParam));
    return TRUE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* message) {
    return m_hAccelTable && ::TranslateAccelerator(m_hWnd, m_hAccelTable, message);
}

void CFrameWnd::OnInitMenuPopup(CMenu* menu, UINT, BOOL systemMenu) {
    if (systemMenu || !menu) return;
    const HMENU handle = menu->m_hMenu;
    // The count is read again on each pass, because an update handler may add or remove items.
    for (int position = 0; position < ::GetMenuItemCount(handle); ++position) {
        const UINT id = ::GetMenuItemID(handle, position);
        if (id == ID_SEPARATOR || ::GetSubMenu(handle, position)) continue;
        MenuItemUI(handle, position, id).DoUpdate(*this, m_bAutoMenuEnable);
    }
}

void CFrameWnd::OnMenuSelect(UINT id, UINT flags, HMENU menu) {
    if (m_passingMenuSelect) return;
    // This has to come first: 0xFFFF contains the popup and separator bits too, so the next branch
    // would blank the text instead of showing the idle message.
    if (flags == kMenuClosed && !menu) {
        SetMessageText(AFX_IDS_IDLEMESSAGE);
    } else if (flags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU)) {
        SetMessageText("");
    } else {
        SetMessageText(id);
    }
    // A view that hands the message back to its parent would bring it here again; the flag stops
    // that round.
    const win::ScopedValue passing(m_passingMenuSelect, true);
    if (m_activeView) m_activeView->SendMessage(WM_MENUSELECT, MAKEWPARAM(id, flags), reinterpret_cast<LPARAM>(menu));
}

void CFrameWnd::SetMessageText(const char* text) {
    if (auto* bar = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR))) bar->SetPaneText(0, text);
}

void CFrameWnd::SetMessageText(UINT id) {
    const std::string promptAndTip = CString::FromResource(id).Str();
    // The resource holds the prompt and the tip, parted by a line break: "Open a file\nOpen" shows
    // "Open a file". Without a break the whole text is shown.
    SetMessageText(promptAndTip.substr(0, promptAndTip.find('\n')).c_str());
}

void CFrameWnd::OnFileClose() {
    // Goes through OnClose, so the document can still refuse.
    SendMessage(WM_CLOSE);
}

// Here rather than in the view, so that a derived frame's own print command comes first.
void CFrameWnd::OnPrintActiveView() {
    if (m_activeView) m_activeView->OnFilePrint();
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* ui) {
    constexpr int kKeys[] = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
    // The low bit of the key state tells whether the key is toggled on. The indicator ids must be
    // consecutive and in the order of kKeys; the message map's range keeps the index within it.
    ui->Enable(::GetKeyState(kKeys[ui->m_nID - ID_INDICATOR_CAPS]) & 1);
}
