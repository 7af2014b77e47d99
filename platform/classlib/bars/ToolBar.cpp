#include "platform/classlib/bars/ToolBar.h"

#include <algorithm>

#include "platform/classlib/bars/ToolBarResource.h"
#include "platform/classlib/windows/FrameWnd.h"
#include "platform/win/Text.h"

namespace {

constexpr UINT kPromptDelay = 300;
constexpr UINT kPromptCheckPeriod = 200;
constexpr int kButtonPadding = 7;

class ButtonUI : public CCmdUI {
public:
    ButtonUI(CToolBar& bar, UINT id) : CCmdUI(id), m_bar(bar) {}

    void SetCheck(int check) override { ShowState(TBSTATE_CHECKED, check != 0); }

protected:
    void ShowEnabled(bool enabled) override { ShowState(TBSTATE_ENABLED, enabled); }

private:
    // Updates follow every message, so a state that stays must not cause a repaint.
    void ShowState(LRESULT flag, bool set) {
        const LRESULT before = m_bar.SendMessage(TB_GETSTATE, m_nID);
        const LRESULT after = set ? before | flag : before & ~flag;
        if (after != before) m_bar.SendMessage(TB_SETSTATE, m_nID, after);
    }

    CToolBar& m_bar;
};

std::string TipOf(UINT command) {
    const std::string text = CString::FromResource(command).Str();
    const size_t promptEnd = text.find('\n');
    if (promptEnd == std::string::npos) return {};
    const std::string tip = text.substr(promptEnd + 1);
    return tip.substr(0, tip.find('\n'));
}

}  // namespace

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
    constexpr DWORD kControlStyle = TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (!CreateBar(TOOLBARCLASSNAME, style, kControlStyle, parent, id)) return FALSE;
    Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT resourceId) {
    const std::optional<classlib::ToolBarResource> resource = classlib::LoadToolBarResource(resourceId);
    CImageList images;
    CImageList disabledImages;
    if (!resource || !classlib::LoadToolBarImages(resourceId, resource->imageSize, images, disabledImages))
        return FALSE;

    Send(TB_SETIMAGELIST, 0, images.m_hImageList);
    Send(TB_SETDISABLEDIMAGELIST, 0, disabledImages.m_hImageList);
    std::swap(m_images.m_hImageList, images.m_hImageList);
    std::swap(m_disabledImages.m_hImageList, disabledImages.m_hImageList);
    m_buttonSize = CSize(resource->imageSize.cx + kButtonPadding, resource->imageSize.cy + kButtonPadding);
    ArrangeButtons(resource->commands);
    if (CFrameWnd* frame = GetDockingFrame()) frame->RecalcLayout();
    return TRUE;
}

void CToolBar::SetBarStyle(DWORD style) {
    const bool wasHorizontal = IsHorizontal();
    CControlBar::SetBarStyle(style);
    if (IsHorizontal() == wasHorizontal) return;
    std::vector<UINT> commands;
    for (int index = 0; index < GetCount(); ++index) commands.push_back(GetItemID(index));
    ArrangeButtons(commands);
}

void CToolBar::ArrangeButtons(const std::vector<UINT>& commands) {
    std::vector<TBBUTTON> buttons(commands.size());
    int image = 0;
    for (size_t index = 0; index < commands.size(); ++index) {
        TBBUTTON& button = buttons[index];
        button.idCommand = commands[index];
        button.iString = -1;
        if (commands[index] == ID_SEPARATOR) {
            button.fsStyle = BTNS_SEP;
        } else {
            button.iBitmap = image++;
            const bool known = CommandToIndex(commands[index]) >= 0;
            button.fsState = known ? Send<BYTE>(TB_GETSTATE, commands[index]) & ~TBSTATE_WRAP : TBSTATE_ENABLED;
        }
        // In a column every button ends a row, unless the separator after it does.
        const bool endsRow = index + 1 < commands.size() && commands[index + 1] != ID_SEPARATOR;
        if (!IsHorizontal() && endsRow) button.fsState |= TBSTATE_WRAP;
    }
    while (GetCount() > 0) Send(TB_DELETEBUTTON, 0);
    Send(TB_ADDBUTTONS, buttons.size(), buttons.data());
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(m_buttonSize.cx, m_buttonSize.cy));
    Invalidate();
}

UINT CToolBar::GetItemID(int index) const {
    TBBUTTON button{};
    Send(TB_GETBUTTON, index, &button);
    return button.idCommand;
}

UINT CToolBar::CommandAt(CPoint point) const {
    const int index = Send(TB_HITTEST, 0, &point);
    return index >= 0 ? GetItemID(index) : ID_SEPARATOR;
}

CSize CToolBar::CalcFixedLayout() {
    CSize size;
    for (int index = 0; index < GetCount(); ++index) {
        if (GetItemID(index) == ID_SEPARATOR) continue;
        CRect button;
        GetItemRect(index, &button);
        size = CSize(std::max(size.cx, button.right), std::max(size.cy, button.bottom));
    }
    return size;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd& target, bool disableIfNoHandler) {
    for (int index = 0; index < GetCount(); ++index) {
        if (const UINT command = GetItemID(index)) ButtonUI(*this, command).DoUpdate(target, disableIfNoHandler);
    }
}

BOOL CToolBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (header.code != TTN_GETDISPINFOA && header.code != TTN_GETDISPINFOW) {
        return CControlBar::OnNotify(wParam, lParam, result);
    }
    const std::string tip = GetBarStyle() & CBRS_TOOLTIPS ? TipOf(static_cast<UINT>(header.idFrom)) : "";
    if (header.code == TTN_GETDISPINFOA) {
        win::CopyText(reinterpret_cast<NMTTDISPINFOA*>(lParam)->szText, tip);
    } else {
        auto& text = reinterpret_cast<NMTTDISPINFOW*>(lParam)->szText;
        ::lstrcpynW(text, win::ToWide(tip).c_str(), std::size(text));
    }
    return TRUE;
}

void CToolBar::OnLButtonDown(UINT, CPoint point) {
    if (CommandAt(point) != ID_SEPARATOR) {
        Default();
        return;
    }
    ClientToScreen(&point);
    TrackDrag(point);
}

void CToolBar::OnLButtonDblClk(UINT, CPoint point) {
    if (CommandAt(point) == ID_SEPARATOR) {
        ToggleDocking();
    } else {
        Default();
    }
}

void CToolBar::OnMouseMove(UINT, CPoint point) {
    Default();
    if (!(GetBarStyle() & CBRS_FLYBY)) return;
    // The first prompt waits for the pointer to rest; after that the prompts follow it.
    if (m_promptedCommand) {
        ShowPrompt(CommandAt(point));
    } else {
        SetTimer(ID_TIMER_WAIT, kPromptDelay);
    }
}

void CToolBar::OnTimer(UINT_PTR id) {
    if (id != ID_TIMER_WAIT && id != ID_TIMER_CHECK) {
        Default();
        return;
    }
    KillTimer(ID_TIMER_WAIT);
    ShowPrompt(CommandUnderPointer());
}

UINT CToolBar::CommandUnderPointer() const {
    CPoint pointer;
    ::GetCursorPos(&pointer);
    if (::WindowFromPoint(pointer) != m_hWnd) return ID_SEPARATOR;
    ScreenToClient(&pointer);
    return CommandAt(pointer);
}

void CToolBar::ShowPrompt(UINT command) {
    if (command == m_promptedCommand || !GetHomeFrame()) return;
    m_promptedCommand = command;
    GetHomeFrame()->SetMessageText(command ? command : AFX_IDS_IDLEMESSAGE);
    // No message says that the pointer has left, so a timer looks.
    if (command) {
        SetTimer(ID_TIMER_CHECK, kPromptCheckPeriod);
    } else {
        KillTimer(ID_TIMER_CHECK);
    }
}
