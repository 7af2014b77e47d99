// A list control.
#pragma once

#include "platform/classlib/controls/Edit.h"
#include "platform/classlib/controls/ImageList.h"
#include "platform/classlib/windows/Wnd.h"

// Rows and columns count from 0, and column 0 is the item itself. The class adds no fields to
// CWnd, so what it returns is the control's present state; an index kept by a caller goes stale
// once items are inserted, deleted or sorted.
class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_LISTVIEW, nullptr, style, rect, parent, id);
    }

    // Returns the index the item really got, which in a sorted list can differ from the one asked
    // for, or -1.
    int InsertItem(const LVITEM* item) { return Send(LVM_INSERTITEM, 0, item); }
    int InsertItem(int index, const char* text, int image = 0);
    int InsertItem(UINT mask, int index, const char* text, UINT state, UINT stateMask, int image, LPARAM data);
    BOOL DeleteItem(int index) { return Send(LVM_DELETEITEM, index); }
    BOOL DeleteAllItems() { return Send(LVM_DELETEALLITEMS); }
    int GetItemCount() const { return Send(LVM_GETITEMCOUNT); }

    // These give -1 when there is no such item.
    int GetNextItem(int after, int flags) const { return static_cast<int>(SendMessage(LVM_GETNEXTITEM, after, flags)); }
    int FindItem(const LVFINDINFO* info, int after = -1) const { return Send(LVM_FINDITEM, after, info); }
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    int HitTest(LVHITTESTINFO* info) const { return Send(LVM_HITTEST, 0, info); }

    // The caller sets mask, iItem and iSubItem first, and for text also pszText and cchTextMax.
    BOOL GetItem(LVITEM* item) const { return Send(LVM_GETITEM, 0, item); }
    BOOL SetItem(const LVITEM* item) { return Send(LVM_SETITEM, 0, item); }
    CString GetItemText(int index, int column) const;
    BOOL SetItemText(int index, int column, const char* text);
    DWORD_PTR GetItemData(int index) const;
    BOOL SetItemData(int index, DWORD_PTR data);
    // Bits outside the mask come back as zero.
    UINT GetItemState(int index, UINT mask) const {
        return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, index, mask));
    }
    // Index -1 stands for every item.
    BOOL SetItemState(int index, UINT state, UINT mask);
    // `part` is an LVIR_ code, such as LVIR_LABEL. On failure the rectangle is all zero.
    BOOL GetItemRect(int index, RECT* rect, UINT part) const;

    int InsertColumn(int column, const char* heading, int format = LVCFMT_LEFT, int width = -1);
    BOOL SetColumnWidth(int column, int width) { return SendMessage(LVM_SETCOLUMNWIDTH, column, width) != 0; }

    // Counts the rows that fit entirely in the list or report view; in the icon views it is the
    // number of all items.
    int GetCountPerPage() const { return Send(LVM_GETCOUNTPERPAGE); }
    // With TRUE, an item that already shows in part is not scrolled.
    BOOL EnsureVisible(int index, BOOL partialIsEnough) {
        return SendMessage(LVM_ENSUREVISIBLE, index, partialIsEnough) != 0;
    }

    // The list needs the focus before this call. Null means that editing did not start or that the
    // window found is not a CEdit.
    CEdit* EditLabel(int index) { return dynamic_cast<CEdit*>(FromHandle(Send<HWND>(LVM_EDITLABEL, index))); }
    // Null while no label is being edited.
    CEdit* GetEditControl() const { return dynamic_cast<CEdit*>(FromHandle(Send<HWND>(LVM_GETEDITCONTROL))); }

    // The list stays its owner's: the control is given LVS_SHAREIMAGELISTS.
    void SetImageList(CImageList* images, int kind);
};
