// A view that is a tree control.
#pragma once

#include "platform/classlib/controls/TreeCtrl.h"
#include "platform/classlib/views/CtrlView.h"

class CTreeView : public CCtrlView {
    DECLARE_DYNCREATE(CTreeView)

    CTreeView() : CCtrlView(WC_TREEVIEW, AFX_WS_DEFAULT_VIEW) {}

    // The same window as a control. CWnd::FromHandle of its handle gives this view.
    CTreeCtrl& GetTreeCtrl() const { return m_control; }

protected:
    void OnHandleChanged() override;

private:
    mutable CTreeCtrl m_control;
};
