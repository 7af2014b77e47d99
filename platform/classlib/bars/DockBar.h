// The strip along one side of a frame that holds the bars docked there.
#pragma once

#include "platform/classlib/bars/ControlBar.h"

class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)

    using CWnd::Create;
    BOOL Create(CWnd* frame, DWORD side, UINT id);
    // Also puts the bars in their places, one after the other.
    CSize CalcFixedLayout() override;

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()
};
