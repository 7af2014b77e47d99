// The strip along one side of a frame that holds the bars docked there, each behind a grip to drag it by.
#pragma once

#include <vector>

#include "platform/classlib/bars/ControlBar.h"

class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)

    using CWnd::Create;
    BOOL Create(CWnd* frame, DWORD side, UINT id);
    // Also puts the bars in their places, one after the other.
    CSize CalcFixedLayout() override;

protected:
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    std::vector<CControlBar*> GetVisibleBars() const;
    CRect GripOf(const CControlBar& bar) const;
    CControlBar* BarWithGripAt(CPoint point) const;
};
