// The small window round a bar that floats.
#pragma once

#include "platform/classlib/bars/ControlBar.h"
#include "platform/classlib/windows/FrameWnd.h"

class CFloatingFrame : public CFrameWnd {
    DECLARE_DYNAMIC(CFloatingFrame)

    explicit CFloatingFrame(CControlBar& bar) : m_bar(bar) {}

    BOOL CreateAt(CPoint screenPoint);
    // Fits the window round the bar.
    void RecalcLayout() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CControlBar& m_bar;
};
