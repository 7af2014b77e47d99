// A view that is a list control.
#pragma once

#include "platform/classlib/controls/ListCtrl.h"
#include "platform/classlib/views/CtrlView.h"

class CListView : public CCtrlView {
    DECLARE_DYNCREATE(CListView)

    CListView() : CCtrlView(WC_LISTVIEW, AFX_WS_DEFAULT_VIEW) {}

    // The same window as a control. CWnd::FromHandle of its handle gives this view.
    CListCtrl& GetListCtrl() const { return m_control; }

protected:
    void OnHandleChanged() override;

private:
    mutable CListCtrl m_control;
};
