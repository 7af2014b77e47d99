// A row of command buttons with tips, and prompts in the status bar while the pointer rests on one.
#pragma once

#include <vector>

#include "platform/classlib/bars/ControlBar.h"
#include "platform/classlib/controls/ImageList.h"

// The timers that a tool bar runs for the prompts of CBRS_FLYBY.
inline constexpr UINT_PTR ID_TIMER_WAIT = 0xE000;
inline constexpr UINT_PTR ID_TIMER_CHECK = 0xE001;

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)

    using CWnd::Create;
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    // Takes the buttons from the TOOLBAR resource of that id, in place of any it has, and their pictures from the
    // BITMAP of that id, in which light grey (192, 192, 192) is transparent.
    BOOL LoadToolBar(UINT resourceId);

    // Separators count, and have the id ID_SEPARATOR.
    int GetCount() const { return Send(TB_BUTTONCOUNT); }
    int CommandToIndex(UINT id) const { return Send(TB_COMMANDTOINDEX, id); }
    UINT GetItemID(int index) const;
    void GetItemRect(int index, RECT* rect) const { Send(TB_GETITEMRECT, index, rect); }
    // The command of the button at that point, or 0.
    UINT CommandAt(CPoint point) const;

    void SetBarStyle(DWORD style) override;
    CSize CalcFixedLayout() override;
    void OnUpdateCmdUI(CFrameWnd& target, bool disableIfNoHandler) override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnTimer(UINT_PTR id);

    DECLARE_MESSAGE_MAP()

private:
    void ArrangeButtons(const std::vector<UINT>& commands);
    UINT CommandUnderPointer() const;
    void ShowPrompt(UINT command);

    CImageList m_images;
    CImageList m_disabledImages;
    CSize m_buttonSize;
    UINT m_promptedCommand = 0;
};
