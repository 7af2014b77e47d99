// A combo box.
#pragma once

#include "platform/classlib/windows/Wnd.h"

// Adds no fields to CWnd: the items, their data and the selection live in the control, so the
// window has to exist before the other methods are called.
class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_COMBOBOX, nullptr, style, rect, parent, id);
    }

    int GetCount() const { return Send(CB_GETCOUNT); }
    int AddString(const char* text) { return Send(CB_ADDSTRING, 0, text); }
    // Unlike AddString, this ignores CBS_SORT. Index -1 appends.
    int InsertString(int index, const char* text) { return Send(CB_INSERTSTRING, index, text); }
    int DeleteString(int index) { return Send(CB_DELETESTRING, index); }
    void ResetContent() { Send(CB_RESETCONTENT); }
    // Empty when there is no such item.
    CString GetLBText(int index) const;
    DWORD_PTR GetItemData(int index) const { return Send<DWORD_PTR>(CB_GETITEMDATA, index); }
    int SetItemData(int index, DWORD_PTR data) { return static_cast<int>(SendMessage(CB_SETITEMDATA, index, data)); }

    int GetCurSel() const { return Send(CB_GETCURSEL); }
    // Index -1 clears the selection and returns CB_ERR, though nothing failed.
    int SetCurSel(int index) { return Send(CB_SETCURSEL, index); }
    // The search starts behind `after` and wraps round, ignoring case; -1 searches from the first
    // item.
    int FindStringExact(int after, const char* text) const { return Send(CB_FINDSTRINGEXACT, after, text); }

    void LimitText(int length) { Send(CB_LIMITTEXT, length); }
};
