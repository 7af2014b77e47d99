// A row of tabs.
#pragma once

#include "platform/classlib/windows/Wnd.h"

// For a CCtrlView over a tab control, let one of these Borrow the view's window.
class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_TABCONTROL, nullptr, style, rect, parent, id);
    }

    int InsertItem(int index, const TCITEM* item) { return Send(TCM_INSERTITEM, index, item); }
    int GetItemCount() const { return Send(TCM_GETITEMCOUNT); }
    int GetCurSel() const { return Send(TCM_GETCURSEL); }
    int SetCurSel(int index) { return Send(TCM_SETCURSEL, index); }
    // Turns a window rectangle into the display area, or with `larger` the other way.
    void AdjustRect(BOOL larger, RECT* rect) const { Send(TCM_ADJUSTRECT, larger, rect); }
};
