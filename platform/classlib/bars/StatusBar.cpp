#include "platform/classlib/bars/StatusBar.h"

#include <algorithm>

#include "platform/classlib/windows/FrameWnd.h"
#include "platform/win/Handles.h"

namespace {

// What a pane's borders and the gap before it add to the width of its text, and the borders to the height.
constexpr int kPanePadding = 10;
constexpr int kHeightPadding = 8;
constexpr UINT kControlStyles = SBPS_NOBORDERS | SBPS_POPOUT | SBPS_OWNERDRAW;

CSize MeasureText(const CWnd& bar, const CString& text) {
    const CClientDC dc(nullptr);
    const win::Selected font(dc, bar.GetFont());
    return dc.GetTextExtent(text);
}

class PaneUI : public CCmdUI {
public:
    PaneUI(CStatusBar& bar, int index, UINT id) : CCmdUI(id), m_bar(bar), m_index(index) {}

    void SetCheck(int check) override { ShowStyle(SBPS_POPOUT, check != 0); }
    void SetText(const char* text) override { m_bar.SetPaneText(m_index, text); }

protected:
    void ShowEnabled(bool enabled) override { ShowStyle(SBPS_DISABLED, !enabled); }

private:
    void ShowStyle(UINT flag, bool set) {
        m_bar.SetPaneStyle(m_index, (m_bar.GetPaneStyle(m_index) & ~flag) | (set ? flag : 0));
    }

    CStatusBar& m_bar;
    int m_index;
};

}  // namespace

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    const DWORD grip = parent->GetStyle() & WS_THICKFRAME ? SBARS_SIZEGRIP : 0;
    const UINT messagePane = ID_SEPARATOR;
    return CreateBar(STATUSCLASSNAME, style, CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER | grip, parent, id) &&
           SetIndicators(&messagePane, 1);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    if (count < 1 || !m_hWnd) return FALSE;
    m_panes.clear();
    for (int index = 0; index < count; ++index) {
        const CString text = ids[index] == ID_SEPARATOR ? CString() : CString::FromResource(ids[index]);
        m_panes.push_back({ids[index], SBPS_NORMAL, static_cast<int>(MeasureText(*this, text).cx), text});
    }
    if (ids[0] == ID_SEPARATOR) {
        m_panes[0] = {ID_SEPARATOR, SBPS_STRETCH | SBPS_NOBORDERS, 0, CString::FromResource(AFX_IDS_IDLEMESSAGE)};
    }
    LayOutPanes();
    for (int index = 0; index < count; ++index) ShowPane(index);
    return TRUE;
}

int CStatusBar::CommandToIndex(UINT id) const {
    const auto found = std::ranges::find(m_panes, id, &Pane::id);
    return found == m_panes.end() ? -1 : static_cast<int>(found - m_panes.begin());
}

// Updates follow every message, so these three do nothing, and cause no repaint, when nothing changes.
void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
    Pane& pane = m_panes.at(index);
    pane.id = id;
    SetPaneStyle(index, style);
    if (std::exchange(pane.width, width) != width) LayOutPanes();
}

void CStatusBar::SetPaneStyle(int index, UINT style) {
    const UINT changed = std::exchange(m_panes.at(index).style, style) ^ style;
    if (changed & SBPS_STRETCH) LayOutPanes();
    if (changed) ShowPane(index);
}

void CStatusBar::SetPaneText(int index, const char* text) {
    if (m_panes.at(index).text == text) return;
    m_panes[index].text = text;
    ShowPane(index);
}

void CStatusBar::ShowPane(int index) {
    const Pane& pane = m_panes[index];
    const char* text = pane.style & SBPS_DISABLED ? "" : pane.text.GetString();
    Send(SB_SETTEXT, index | (pane.style & kControlStyles), pane.style & SBPS_OWNERDRAW ? nullptr : text);
}

void CStatusBar::LayOutPanes() {
    int spare = GetClientRect().Width() - (GetStyle() & SBARS_SIZEGRIP ? ::GetSystemMetrics(SM_CXVSCROLL) : 0);
    for (const Pane& pane : m_panes) spare -= pane.width + kPanePadding;

    std::vector<int> rightEdges;
    int edge = 0;
    for (const Pane& pane : m_panes) {
        edge += pane.width + kPanePadding;
        if (pane.style & SBPS_STRETCH) edge += std::max(std::exchange(spare, 0), 0);
        rightEdges.push_back(edge);
    }
    if (!rightEdges.empty()) Send(SB_SETPARTS, rightEdges.size(), rightEdges.data());
}

CSize CStatusBar::CalcFixedLayout() {
    return CSize(0, MeasureText(*this, "X").cy + kHeightPadding);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd& target, bool) {
    for (size_t index = 0; index < m_panes.size(); ++index) {
        if (m_panes[index].id == ID_SEPARATOR) continue;
        PaneUI(*this, static_cast<int>(index), m_panes[index].id).DoUpdate(target, /*disableIfNoHandler=*/false);
    }
}

void CStatusBar::OnSize(UINT, int, int) {
    Default();
    LayOutPanes();
    Invalidate();
}
