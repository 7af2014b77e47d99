#include "platform/classlib/views/EditView.h"

IMPLEMENT_DYNCREATE(CEditView, CCtrlView)

BEGIN_MESSAGE_MAP(CEditView, CCtrlView)
    ON_WM_CREATE()
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateEditCommand)
END_MESSAGE_MAP()

CEditView::CEditView()
    : CCtrlView(WC_EDIT, AFX_WS_DEFAULT_VIEW | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
                             ES_MULTILINE | ES_NOHIDESEL) {}

void CEditView::OnHandleChanged() {
    m_control.Borrow(m_hWnd);
    CCtrlView::OnHandleChanged();
}

int CEditView::OnCreate(CREATESTRUCT* cs) {
    if (CCtrlView::OnCreate(cs) == -1) return -1;
    m_control.LimitText();
    SetFont(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)), /*redraw=*/FALSE);
    return 0;
}

CString CEditView::GetSelectedText() const {
    int start = 0;
    int end = 0;
    m_control.GetSel(start, end);
    return GetWindowText().Mid(start, end - start);
}

void CEditView::OnUpdateEditCommand(CCmdUI* ui) {
    int start = 0;
    int end = 0;
    m_control.GetSel(start, end);
    const bool writable = !m_control.IsReadOnly();
    switch (ui->m_nID) {
        case ID_EDIT_COPY:
            return ui->Enable(start != end);
        case ID_EDIT_PASTE:
            return ui->Enable(writable && ::IsClipboardFormatAvailable(CF_TEXT));
        case ID_EDIT_UNDO:
            return ui->Enable(writable && m_control.CanUndo());
        case ID_EDIT_SELECT_ALL:
            return ui->Enable(GetWindowTextLength() > 0);
        default:
            return ui->Enable(writable && start != end);
    }
}
