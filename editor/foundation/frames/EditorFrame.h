// What all top-level windows of the editor have: two panes, a tool bar, a busy indicator, and a window procedure that
// makes up for the message loop that the library lacks.
#pragma once

#include <span>

#include "editor/foundation/frames/AccelSplitterWnd.h"
#include "editor/foundation/frames/BusyStatusBar.h"
#include "editor/foundation/frames/FloatToolBar.h"
#include "platform/classlib/windows/FrameWnd.h"

// The splitter's columns.
namespace Pane {
enum : int { Left = 0, Right = 1 };
}

struct FramePlacement {
    CRect window;  // on the screen
    int splitterWidth = 0;
    int splitterHeight = 0;
};

// It offers keys to the accelerators, keeps the command states of its tool bar current (floating or not), and answers
// Help Topics. A derived frame creates m_splitter in OnCreateClient and calls CreateBars from OnCreate.
class CEditorFrame : public CFrameWnd {
    DECLARE_DYNAMIC(CEditorFrame)

    // Null when the pane is empty or holds another kind of view.
    template <class View = CWnd>
    View* GetPane(int column) const {
        return m_splitter.GetSafeHwnd() ? dynamic_cast<View*>(m_splitter.GetPane(0, column)) : nullptr;
    }
    AccelSplitterWnd& GetSplitter() { return m_splitter; }
    FloatToolBar& GetToolBar() { return m_toolBar; }
    BusyStatusBar& GetStatusBar() { return m_statusBar; }

    // An empty rectangle leaves the window as it is; so do the splitter's sizes unless both are positive.
    void Place(const FramePlacement& placement);

    // From WM_DESTROY on.
    bool IsClosing() const { return m_destroyed; }

protected:
    // A docked tool bar with tips and prompts, and a status bar with the message pane, the busy pane and `indicators`.
    bool CreateBars(UINT toolBarId, std::span<const UINT> indicators);

    // Every WM_TIMER, before it is handled as usual: the place to drain the frame's queues. It may destroy the frame.
    virtual void OnRefreshTick() {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnDestroy();
    void OnHelpTopics();

    AccelSplitterWnd m_splitter;  // one row, two columns
    FloatToolBar m_toolBar;
    BusyStatusBar m_statusBar;

    DECLARE_MESSAGE_MAP()

private:
    bool IsPointerOffToolBar(UINT message, WPARAM wParam) const;

    bool m_destroyed = false;
};
