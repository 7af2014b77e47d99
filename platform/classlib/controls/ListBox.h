// A list box.
#pragma once

#include "platform/classlib/windows/Wnd.h"

// Adds no fields to CWnd; the control holds the items.
class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_LISTBOX, nullptr, style, rect, parent, id);
    }

    int AddString(const char* text) { return Send(LB_ADDSTRING, 0, text); }
    void ResetContent() { Send(LB_RESETCONTENT); }
    // A missing item gives LB_ERR, -1, which looks the same as a stored -1.
    DWORD_PTR GetItemData(int index) const { return Send<DWORD_PTR>(LB_GETITEMDATA, index); }
    int SetItemData(int index, DWORD_PTR data) { return static_cast<int>(SendMessage(LB_SETITEMDATA, index, data)); }

    int GetCurSel() const { return Send(LB_GETCURSEL); }
    // For single-selection boxes. Index -1 clears the selection and returns LB_ERR even so.
    int SetCurSel(int index) { return Send(LB_SETCURSEL, index); }
};
