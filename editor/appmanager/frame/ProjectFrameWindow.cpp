// The frame as a window: its creation, its timer and clock, and the exit.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/CommandErrors.h"
#include "editor/appmanager/ProjectFrame.h"
#include "editor/appmanager/SceneDataView.h"
#include "editor/appmanager/StoredSettings.h"
#include "editor/appmanager/dialogs/AboutDlg.h"
#include "editor/appmanager/tree/ProjTree.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "platform/classlib/app/CmdUI.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/classlib/core/Time.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

constexpr SIZE kFrameSize{552, 467};
constexpr SIZE kTreeSize{190, 340};
constexpr SIZE kScenePaneSize{300, 340};
constexpr UINT_PTR kFrameTimerId = 1;
constexpr UINT kFrameTimerPeriodMs = 250;
constexpr int kImageListGrowth = 10;

struct Span {
    int start;
    int length;
};

// A fifth of the way across the room that the screen leaves.
Span InitialSpan(int wantedLength, int screenLength) {
    const int length = screenLength > wantedLength ? wantedLength : screenLength * 2 / 3;
    return {(screenLength - length) / 5, length};
}

int TextWidth(HFONT font, const CString& text) {
    const win::ClientDC screen;
    const win::Selected selected(screen, font);
    SIZE size{};
    ::GetTextExtentPoint32(screen, text, text.GetLength(), &size);
    return size.cx;
}

}  // namespace

IMPLEMENT_DYNCREATE(CProjectFrame, CEditorFrame)

CProjectFrame::CProjectFrame() {
    m_images.Create(IDB_PROJECT_IMAGES, kItemImageSize, kImageListGrowth, RGB(0, 0, 0));
}

BOOL CProjectFrame::PreCreateWindow(CREATESTRUCT& cs) {
    const Span across = InitialSpan(kFrameSize.cx, ::GetSystemMetrics(SM_CXSCREEN));
    const Span down = InitialSpan(kFrameSize.cy, ::GetSystemMetrics(SM_CYSCREEN));
    cs.x = across.start;
    cs.cx = across.length;
    cs.y = down.start;
    cs.cy = down.length;
    cs.style |= WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    return CEditorFrame::PreCreateWindow(cs);
}

int CProjectFrame::OnCreate(CREATESTRUCT* cs) {
    constexpr UINT kIndicators[] = {ID_INDICATOR_CLOCK};
    return CEditorFrame::OnCreate(cs) != -1 && CreateBars(IDR_PROJECT_TOOLBAR, kIndicators) ? 0 : -1;
}

BOOL CProjectFrame::OnCreateClient(CREATESTRUCT*, CCreateContext* context) {
    if (!m_splitter.CreateStatic(this, 1, 2) ||
        !m_splitter.CreateView(0, Pane::Left, RUNTIME_CLASS(ProjTree), kTreeSize, context) ||
        !m_splitter.CreateView(0, Pane::Right, RUNTIME_CLASS(CSceneDataView), kScenePaneSize, context)) {
        return FALSE;
    }
    ProjTree* tree = GetProjTree();
    tree->SetTreeMode(TreeMode::Applications);
    tree->SetFetchMode(FetchMode::Applications);
    SetActiveView(tree, /*notify=*/FALSE);
    StartFrameTimer();
    return TRUE;
}

void CProjectFrame::OnShowWindow(BOOL show, UINT status) {
    CEditorFrame::OnShowWindow(show, status);
    if (!IsConnected()) PostMessage(WM_COMMAND, ID_CONNECT);
}

ProjTree* CProjectFrame::GetProjTree() const {
    return GetPane<ProjTree>(Pane::Left);
}

CSceneDataView* CProjectFrame::GetSceneDataView() const {
    return GetPane<CSceneDataView>(Pane::Right);
}

void CProjectFrame::RefreshSceneDataView() {
    if (CSceneDataView* view = GetSceneDataView()) view->OnUpdate(nullptr, 0, nullptr);
}

void CProjectFrame::ActivatePlayerWindow() {
    const HWND stage = GetQuildoc()->GetMainWindow();
    if (::IsWindowVisible(stage) && stage == ::GetForegroundWindow()) ActivateFrame();
}

void CProjectFrame::OnAbout() {
    CAboutDlg().DoModal();
}

void CProjectFrame::StartFrameTimer() {
    m_frameTimer = SetTimer(kFrameTimerId, kFrameTimerPeriodMs);
}

void CProjectFrame::StopFrameTimer() {
    if (m_frameTimer != 0) KillTimer(std::exchange(m_frameTimer, 0));
}

// The only clock of the editor's windows: the others drain their queues when they are told to.
void CProjectFrame::OnRefreshTick() {
    PeriodicTreeRefresh();
    for (const CVAROFrame* frame : FramesNewestFirst) frame->PostMessage(WM_TIMER);
}

void CProjectFrame::OnUpdateClockPane(CCmdUI* ui) {
    if (IsClosing()) return;
    const CString time = CTime::Now().Format("%X");
    const int pane = m_statusBar.CommandToIndex(ID_INDICATOR_CLOCK);
    if (time != m_statusBar.GetPaneText(pane)) {
        m_statusBar.SetPaneInfo(pane, ID_INDICATOR_CLOCK, m_statusBar.GetPaneStyle(pane),
                                TextWidth(m_statusBar.GetFont(), time));
        ui->SetText(time);
    }
    ui->Enable();
}

void CProjectFrame::ReadWindowPlacement(CRect& rect, int& splitWidth, int& splitHeight) {
    const FramePlacement stored = ReadStoredPlacement();
    rect = stored.window;
    splitWidth = stored.splitterWidth;
    splitHeight = stored.splitterHeight;
}

void CProjectFrame::SaveWindowPlacement() {
    if (IsIconic() || IsZoomed()) ShowWindow(SW_SHOWNORMAL);
    FramePlacement placement{GetWindowRect()};
    int minimum = 0;
    m_splitter.GetColumnInfo(Pane::Left, placement.splitterWidth, minimum);
    m_splitter.GetRowInfo(0, placement.splitterHeight, minimum);
    WriteStoredPlacement(placement);
}

BOOL CProjectFrame::DestroyWindow() {
    ModuleStateGuard moduleState;
    const CString caption = LoadText(IDS_PROJECT_MESSAGE_CAPTION);
    if (MessageBox(LoadText(IDS_CONFIRM_EXIT), caption, MB_ICONWARNING | MB_YESNO) != IDYES) return FALSE;

    bool mayExit = true;
    ReportingErrors("DestroyWindow", IDS_DESTROY_WINDOW_FAILED, [&] { mayExit = ShutDown(); });
    if (!mayExit) return FALSE;
    GetQuildoc()->ExitApp();
    return CEditorFrame::DestroyWindow();
}

// The waiting jobs are left to the disconnection, so that an exit that fails costs no window its contents.
bool CProjectFrame::ShutDown() {
    StopFrameTimer();
    if (!DoDisconnect(/*offerCancel=*/false)) {
        StartFrameTimer();
        return false;
    }
    SaveWindowPlacement();
    return true;
}

void CProjectFrame::OnDestroy() {
    StopFrameTimer();
    CEditorFrame::OnDestroy();
    // Its fields apply their contents when they lose the focus, which needs the rest of the frame.
    if (CSceneDataView* view = GetSceneDataView()) view->DestroyWindow();
    ::SetErrorMode(SEM_NOGPFAULTERRORBOX);
}
