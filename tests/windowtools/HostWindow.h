// A top-level window for the tools to live in, which notes what its controls send it.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "platform/win/Handles.h"
#include "platform/windowtools/KFTree.h"

class HostWindow : win::Pinned {
public:
    explicit HostWindow(DWORD exStyle = 0);

    HWND Handle() const { return m_window.Get(); }
    // A tree control of 300 by 200 pixels.
    KFTree& AddTree(DWORD style);
    // The notices since the last call.
    std::vector<TreeNotice> TakeNotices();

    std::function<void(TreeNotice)> onNotice;
    std::vector<UINT> keys;
    std::vector<UINT> accelerators;
    int keyAnswer = kTreeKeyDefault;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<TreeNotice> m_notices;
    win::UniqueWindow m_window;
};
