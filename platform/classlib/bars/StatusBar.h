// The bar at the foot of a frame: a message pane that stretches, then indicators.
#pragma once

#include <vector>

#include "platform/classlib/bars/ControlBar.h"

// Pane styles. A pane with SBPS_OWNERDRAW is painted by the bar's DrawItem.
inline constexpr UINT SBPS_NORMAL = 0;
inline constexpr UINT SBPS_NOBORDERS = SBT_NOBORDERS;
inline constexpr UINT SBPS_POPOUT = SBT_POPOUT;
inline constexpr UINT SBPS_OWNERDRAW = SBT_OWNERDRAW;
inline constexpr UINT SBPS_DISABLED = 0x04000000;
inline constexpr UINT SBPS_STRETCH = 0x08000000;

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)

    using CWnd::Create;
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
    // One pane for each id, as wide as the string of that id, which it shows. The first ID_SEPARATOR is the message
    // pane. Update handlers are called for the other ids; a disabled pane is blank.
    BOOL SetIndicators(const UINT* ids, int count);

    int CommandToIndex(UINT id) const;
    void GetItemRect(int index, RECT* rect) const { Send(SB_GETRECT, index, rect); }
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    UINT GetPaneStyle(int index) const { return m_panes.at(index).style; }
    void SetPaneStyle(int index, UINT style);
    CString GetPaneText(int index) const { return m_panes.at(index).text; }
    void SetPaneText(int index, const char* text);

    CSize CalcFixedLayout() override;
    void OnUpdateCmdUI(CFrameWnd& target, bool disableIfNoHandler) override;

protected:
    void OnSize(UINT type, int width, int height);

    DECLARE_MESSAGE_MAP()

private:
    struct Pane {
        UINT id;
        UINT style;
        int width;
        CString text;
    };

    void LayOutPanes();
    void ShowPane(int index);

    std::vector<Pane> m_panes;
};
