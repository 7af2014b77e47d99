// The views whose window is a control.
#include "platform/classlib/views/CtrlView.h"

#include "platform/classlib/views/ListView.h"
#include "platform/classlib/views/TreeView.h"

IMPLEMENT_DYNAMIC(CCtrlView, CView)
IMPLEMENT_DYNCREATE(CListView, CCtrlView)
IMPLEMENT_DYNCREATE(CTreeView, CCtrlView)

BEGIN_MESSAGE_MAP(CCtrlView, CView)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CCtrlView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.lpszClass = m_className;
    // Whether there is a border stays the creator's choice.
    if ((cs.style | WS_BORDER) == AFX_WS_DEFAULT_VIEW) cs.style = m_defaultStyle & (cs.style | ~WS_BORDER);
    return CView::PreCreateWindow(cs);
}

void CListView::OnHandleChanged() {
    m_control.Borrow(m_hWnd);
    CCtrlView::OnHandleChanged();
}

void CTreeView::OnHandleChanged() {
    m_control.Borrow(m_hWnd);
    CCtrlView::OnHandleChanged();
}
