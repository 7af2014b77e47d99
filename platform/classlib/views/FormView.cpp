#include "platform/classlib/views/FormView.h"

#include "platform/classlib/dialogs/DialogKeys.h"
#include "platform/classlib/windows/WindowRegistry.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

BOOL CFormView::Create(const char*, const char*, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       CCreateContext* context) {
    const CallScope scope(*this);
    CREATESTRUCT cs{};
    cs.style = style;
    if (!PreCreateWindow(cs)) {
        ReleaseWhenUnused();
        return FALSE;
    }
    const win::ScopedValue creating(m_creationContext, context);
    const classlib::CreationHook hook(*this);
    ::CreateDialog(AfxGetResourceHandle(), MAKEINTRESOURCE(m_templateId), parent->m_hWnd, classlib::PassiveDialogProc);
    if (!hook.HasAttached()) ReleaseWhenUnused();
    if (!m_hWnd) return FALSE;

    const CSize templateSize = GetClientRect().Size();
    SetDlgCtrlID(id);
    ModifyStyle(WS_CAPTION, cs.style & WS_CLIPSIBLINGS);
    ModifyStyleEx(0, cs.dwExStyle);
    const CRect place = rect;
    SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | (style & WS_VISIBLE ? SWP_SHOWWINDOW : 0));
    SetScrollSizes(MM_TEXT, templateSize);
    classlib::EnableDialogKeys(m_hWnd);
    classlib::PassComboBoxAltKeys(m_hWnd);
    return TRUE;
}

// The system passes no context to a dialog's WM_CREATE.
int CFormView::OnCreate(CREATESTRUCT*) {
    if (Default() == -1) return -1;
    JoinDocument(m_creationContext);
    return 0;
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

void CFormView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
    if (::IsChild(m_hWnd, ::GetFocus())) m_lastFocus = ::GetFocus();
    CScrollView::OnActivateView(activate, activated, deactivated);
}

// The default would pass the focus to the first control, and a radio button takes that for a click.
void CFormView::OnSetFocus(CWnd*) {
    if (::IsChild(m_hWnd, m_lastFocus) && ::IsWindowEnabled(m_lastFocus)) ::SetFocus(m_lastFocus);
}
