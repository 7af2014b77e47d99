// A view that is a multi-line edit control, and answers the standard Edit commands.
#pragma once

#include "platform/classlib/controls/Edit.h"
#include "platform/classlib/views/CtrlView.h"

class CEditView : public CCtrlView {
    DECLARE_DYNCREATE(CEditView)

    CEditView();

    // The same window as a control, with the modify flag and the read-only state.
    CEdit& GetEditCtrl() const { return m_control; }
    CString GetSelectedText() const;

protected:
    void OnHandleChanged() override;

    int OnCreate(CREATESTRUCT* cs);
    void OnEditCut() { m_control.Cut(); }
    void OnEditCopy() { m_control.Copy(); }
    void OnEditPaste() { m_control.Paste(); }
    void OnEditClear() { m_control.Clear(); }
    void OnEditUndo() { m_control.Undo(); }
    void OnEditSelectAll() { m_control.SetSel(0, -1); }

    DECLARE_MESSAGE_MAP()

private:
    void OnUpdateEditCommand(CCmdUI* ui);

    mutable CEdit m_control;
};
