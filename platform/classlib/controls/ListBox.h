// A list box.
#pragma once

#include "platform/classlib/windows/Wnd.h"

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_LISTBOX, nullptr, style, rect, parent, id);
    }

    int GetCount() const { return Send(LB_GETCOUNT); }
    int AddString(const char* text) { return Send(LB_ADDSTRING, 0, text); }
    int InsertString(int index, const char* text) { return Send(LB_INSERTSTRING, index, text); }
    int DeleteString(int index) { return Send(LB_DELETESTRING, index); }
    void ResetContent() { Send(LB_RESETCONTENT); }
    // Empty when there is no such item.
    CString GetText(int index) const;
    void GetText(int index, CString& text) const { text = GetText(index); }
    DWORD_PTR GetItemData(int index) const { return Send<DWORD_PTR>(LB_GETITEMDATA, index); }
    int SetItemData(int index, DWORD_PTR data) { return static_cast<int>(SendMessage(LB_SETITEMDATA, index, data)); }

    int GetCurSel() const { return Send(LB_GETCURSEL); }
    int SetCurSel(int index) { return Send(LB_SETCURSEL, index); }
    int GetSel(int index) const { return Send(LB_GETSEL, index); }
    int SetSel(int index, BOOL select = TRUE) { return static_cast<int>(SendMessage(LB_SETSEL, select, index)); }
    int FindStringExact(int after, const char* text) const { return Send(LB_FINDSTRINGEXACT, after, text); }
};
