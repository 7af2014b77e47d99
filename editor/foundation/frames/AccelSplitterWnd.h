// A splitter that offers keys to its frame's accelerators, which the host's message loop does not know of.
#pragma once

#include "platform/classlib/windows/SplitterWnd.h"

class AccelSplitterWnd : public CSplitterWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_KEYDOWN && TranslateFrameAccelerator()) return 0;
        return CSplitterWnd::WindowProc(message, wParam, lParam);
    }
};
