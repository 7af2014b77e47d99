/*
 * Ties a child window to a document and to the frame in which it may be the active view. Creation
 * joins the document named by the create context, and losing the window, or destruction, leaves it
 * again. A click or a call from the frame leads to OnActivateView, which takes the focus, and
 * commands that the view does not handle go on to the document. Painting runs OnPrepareDC before
 * OnDraw, so a derived view can move the origin first.
 */
#include "platform/classlib/views/View.h"

#include "platform/win/Handles.h"

namespace {

// WM_MOUSEACTIVATE climbs through the parents, but only the innermost view is meant.
thread_local bool innerViewClicked = false;

}  // namespace

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::~CView() {
    Deactivate();
    if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) {
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                           ::GetSysColorBrush(COLOR_WINDOW));
    }
    // AFX_WS_DEFAULT_VIEW has WS_BORDER, so a view with the default style gets a sunken edge in
    // place of the thin line.
    if (cs.style & WS_BORDER) {
        cs.style &= ~WS_BORDER;
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
    }
    return TRUE;
}

int CView::OnCreate(CREATESTRUCT* cs) {
    if (CWnd::OnCreate(cs) == -1) return -1;
    // The creation parameter is cast unchecked: whoever creates a view passes a CCreateContext or
    // null there.
    JoinDocument(static_cast<const CCreateContext*>(cs->lpCreateParams));
    return 0;
}

void CView::JoinDocument(const CCreateContext* context) {
    if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
}

void CView::OnDestroy() {
    Deactivate();
    Default();
}

void CView::OnHandleChanged() {
    if (m_hWnd) return;
    Deactivate();
    if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::Deactivate() {
    // The frame may have gone before the view, so it is tested for life before it is asked
    // anything.
    if (IsLive(m_frame) && m_frame->GetActiveView() == this) m_frame->SetActiveView(nullptr);
}

bool CView::RouteCommand(classlib::RoutedMessage& message) {
    const CallScope scope(*this, m_hWnd);
    return CWnd::RouteCommand(message) || (m_pDocument && m_pDocument->RouteCommand(message));
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

void CView::OnActivateView(BOOL activate, CView*, CView*) {
    const bool frameIsActive = ::GetActiveWindow() == ::GetAncestor(m_hWnd, GA_ROOT);
    // The focus may be on one of the view's own controls already, such as the editor of a label.
    if (activate && frameIsActive && !HasFocusInOwnControl()) SetFocus();
}

bool CView::HasFocusInOwnControl() const {
    for (HWND window = ::GetFocus(); window; window = ::GetParent(window)) {
        // The nearest view above the focus decides, so a control inside a nested view does not
        // count for the outer one.
        if (const auto* view = dynamic_cast<CView*>(FromHandlePermanent(window))) return view == this;
    }
    return false;
}

int CView::OnMouseActivate(CWnd*, UINT, UINT) {
    if (innerViewClicked) return static_cast<int>(Default());
    int answer = 0;
    {
        // Default passes the message to the parents, where outer views see the flag and only hand
        // it on. The flag is restored before the activation below.
        const win::ScopedValue clicked(innerViewClicked, true);
        answer = static_cast<int>(Default());
    }
    CFrameWnd* frame = GetParentFrame();
    if (!frame || answer == MA_NOACTIVATE || answer == MA_NOACTIVATEANDEAT) return answer;
    if (frame->GetActiveView() == this) {
        // SetActiveView does nothing for the view that is active already, so the focus is fetched
        // back directly.
        OnActivateView(TRUE, this, this);
    } else {
        frame->SetActiveView(this);
    }
    return answer;
}

void CView::OnPaint() {
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*, CPrintInfo* info) {
    // With an unknown length, page 1 continues and page 2 ends the job.
    if (info) info->m_bContinuePrinting = info->GetMaxPage() != CPrintInfo::kUnknownPage || info->m_nCurPage == 1;
}
