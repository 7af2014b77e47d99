// A frame's life: its creation, title, active view and closing.
#include "platform/classlib/windows/FrameWnd.h"

#include "platform/classlib/bars/DockBar.h"
#include "platform/classlib/views/View.h"
#include "platform/classlib/windows/WindowRegistry.h"

namespace {

// Searches at every depth, so a view inside a splitter is found too.
CView* FirstView(const CFrameWnd& frame) {
    for (const HWND window : classlib::ChildWindows(frame.m_hWnd, /*deep=*/true)) {
        if (auto* view = dynamic_cast<CView*>(CWnd::FromHandlePermanent(window))) return view;
    }
    return nullptr;
}

const char* FrameClass(HICON icon) {
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE),
                               icon ? icon : ::LoadIcon(nullptr, IDI_APPLICATION));
}

}  // namespace

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ACTIVATE()
    ON_WM_INITMENUPOPUP()
    ON_WM_MENUSELECT()
    ON_WM_HELPINFO()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_COMMAND(ID_FILE_PRINT, OnPrintActiveView)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnPrintActiveView)
    ON_COMMAND_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnToggleBar)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnUpdateToggleBar)
    ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    // Bars may outlive the frame, so their pointer to it is cleared. The frame's own dock bars are
    // still there at this point, as members go after the destructor's body.
    for (CControlBar* bar : m_bars) bar->m_homeFrame = nullptr;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    const HINSTANCE module = AfxGetResourceHandle();
    const char* const resource = MAKEINTRESOURCE(resourceId);
    m_resourceId = resourceId;
    const CString titles = CString::FromResource(resourceId);
    // The string holds several parts, one to a line, and the first is the frame's title:
    // "Editor\nText" gives "Editor". It is set before CreateEx, which needs it for the caption.
    m_strTitle = titles.Str().substr(0, titles.Str().find('\n'));
    m_hAccelTable = ::LoadAccelerators(module, resource);

    win::UniqueMenu menu(::LoadMenu(module, resource));
    if (!CreateEx(0, FrameClass(::LoadIcon(module, resource)), m_strTitle, style, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, parent ? parent->m_hWnd : nullptr, menu.Get(), context)) {
        return FALSE;
    }
    // The window owns its menu from here on; until then the wrapper frees it if creation fails.
    menu.Release();
    // A template gives the initial update once its document is ready.
    if (!context) SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, /*deep=*/TRUE, /*onlyPermanent=*/TRUE);
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) cs.lpszClass = FrameClass(nullptr);
    // A frame that shows the document's title shows it first, unless a derived class changes the
    // style afterwards.
    if (cs.style & FWS_ADDTOTITLE) cs.style |= FWS_PREFIXTITLE;
    cs.style |= WS_CLIPCHILDREN;
    return TRUE;
}

int CFrameWnd::OnCreate(CREATESTRUCT* cs) {
    // The client comes before the layout, so that RecalcLayout finds the pane and can size it. An
    // answer of -1 makes the creation of the window fail.
    if (CWnd::OnCreate(cs) == -1 || !OnCreateClient(cs, static_cast<CCreateContext*>(cs->lpCreateParams))) return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* context) {
    // Nothing to do without a view class, or when the pane exists already. The view is created
    // with an empty rectangle and gets its size from the layout.
    if (!context || !context->m_pNewViewClass || GetDlgItem(AFX_IDW_PANE_FIRST)) return TRUE;
    CWnd* view = CreateObjectAs<CWnd>(context->m_pNewViewClass);
    return view && view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(), this, AFX_IDW_PANE_FIRST, context);
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible) {
    const CallScope scope(*this, m_hWnd);
    // The view is not told yet, because it has not had its initial update. It hears of its
    // activation when the frame is shown and becomes active.
    if (!m_activeView) SetActiveView(FirstView(*this), /*notify=*/FALSE);
    if (document) UpdateFrameTitleForDocument(document->GetTitle());
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, /*deep=*/TRUE, /*onlyPermanent=*/TRUE);
    // An update handler may have destroyed the window.
    if (makeVisible && m_hWnd) ActivateFrame();
}

void CFrameWnd::ActivateFrame(int showCommand) {
    if (showCommand == -1) showCommand = IsIconic() ? SW_RESTORE : SW_SHOW;
    // Showing a visible window again would send it WM_SHOWWINDOW on some systems.
    if (showCommand != SW_SHOW || !IsWindowVisible()) ShowWindow(showCommand);
    // If the frame has a dialog open, the dialog is what has to come to the top.
    if (IsWindowVisible() && !IsIconic()) ::BringWindowToTop(::GetLastActivePopup(m_hWnd));
}

void CFrameWnd::UpdateFrameTitleForDocument(const char* documentTitle) {
    if (!(GetStyle() & FWS_ADDTOTITLE)) return;
    const CString document = documentTitle;
    const CString separator = document.IsEmpty() || m_strTitle.IsEmpty() ? "" : " - ";
    // For "Report" in "Editor" this gives "Report - Editor", or "Editor - Report" without the
    // prefix style. If either is empty, the separator is dropped.
    SetWindowText(GetStyle() & FWS_PREFIXTITLE ? document + separator + m_strTitle : m_strTitle + separator + document);
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
    CView* const previous = m_activeView;
    if (view == previous) return;
    // Cleared before the old view is told, so that a view activated from its handler can be
    // recognised below. That nested choice then stands, and this call gives way.
    m_activeView = nullptr;
    if (previous) previous->OnActivateView(FALSE, view, previous);
    // Losing the focus may have made the old view activate another one, or destroy the new one.
    if (m_activeView || !IsLive(view)) return;
    m_activeView = view;
    // Lets the view withdraw from this frame when it goes. The pointer is not cleared on
    // deactivation, so the view also checks that it is still the active one.
    view->m_frame = this;
    if (notify) view->OnActivateView(TRUE, view, previous);
}

CDocument* CFrameWnd::GetActiveDocument() {
    // Falls back on the first view without making it active.
    const CView* view = m_activeView ? m_activeView : FirstView(*this);
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::OnActivate(UINT state, CWnd*, BOOL minimized) {
    Default();
    // The same view in both places tells that the frame's activation has changed, not the choice
    // of view.
    if (m_activeView && !minimized) m_activeView->OnActivateView(state != WA_INACTIVE, m_activeView, m_activeView);
}

void CFrameWnd::OnSetFocus(CWnd*) {
    if (m_activeView) {
        m_activeView->SetFocus();
    } else {
        Default();
    }
}

void CFrameWnd::OnSize(UINT type, int, int) {
    Default();
    // A minimised frame has no client area to share out, so the old layout is kept.
    if (type != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnClose() {
    CDocument* document = GetActiveDocument();
    if (!document || document->CanCloseFrame(this)) DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    // Child windows are destroyed after this message. With the pointer cleared, a dying view no
    // longer finds itself active and does not call back into the frame.
    m_activeView = nullptr;
    Default();
}
