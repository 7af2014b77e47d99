#include "editor/foundation/frames/VaroFrame.h"

#include <algorithm>

#include "editor/foundation/app/EditorState.h"
#include "platform/classlib/ResourceIds.h"

IMPLEMENT_DYNCREATE(CVAROFrame, CEditorFrame)

BEGIN_MESSAGE_MAP(CVAROFrame, CEditorFrame)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CVAROFrame::ShowBusy(bool busy) {
    if (busy) {
        m_statusBar.Start();
    } else {
        m_statusBar.Stop();
    }
}

void CVAROFrame::JoinFrameLists() {
    FramesNewestFirst.remove(this);
    OpeningOrderFrameList.remove(this);
    FramesNewestFirst.AddHead(this);
    OpeningOrderFrameList.AddTail(this);
}

void CVAROFrame::LeaveFrameLists() {
    FramesNewestFirst.remove(this);
    OpeningOrderFrameList.remove(this);
    if (LastFocusedInspector != this) return;

    const auto next = std::ranges::find_if(
        FramesNewestFirst, [](const CVAROFrame* frame) { return frame->m_mode != WindowMode::ClassBrowser; });
    LastFocusedInspector = next == FramesNewestFirst.end() ? nullptr : *next;
}

bool CVAROFrame::CreateStandardBars(UINT toolBarId) {
    static constexpr UINT kLockKeys[] = {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    return CreateBars(toolBarId, kLockKeys);
}

BOOL CVAROFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.cx = ::GetSystemMetrics(SM_CXFULLSCREEN) * 2 / 3;
    cs.cy = ::GetSystemMetrics(SM_CYFULLSCREEN) * 2 / 3;
    return CEditorFrame::PreCreateWindow(cs);
}

void CVAROFrame::OnDestroy() {
    if (IsClosing()) return;
    // An editor in the right pane refers to the left tree, so it goes first.
    if (CWnd* editor = IsClassLevel(m_mode) ? GetPane(Pane::Right) : nullptr) editor->DestroyWindow();
    CEditorFrame::OnDestroy();
    LeaveFrameLists();
}
