// A tree control.
#pragma once

#include "platform/classlib/controls/Edit.h"
#include "platform/classlib/controls/ImageList.h"
#include "platform/classlib/windows/Wnd.h"

// Items are named by handles that the control issues, and null stands for no item. A handle is
// valid until its item is deleted, and deleting an item deletes everything below it. The class
// adds no fields to CWnd.
class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)

    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
        return CWnd::Create(WC_TREEVIEW, nullptr, style, rect, parent, id);
    }

    HTREEITEM InsertItem(const TVINSERTSTRUCT* insert) { return Send<HTREEITEM>(TVM_INSERTITEM, 0, insert); }
    HTREEITEM InsertItem(const char* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    // The mask decides which of the arguments count. Null is returned on failure.
    HTREEITEM InsertItem(UINT mask, const char* text, int image, int selectedImage, UINT state, UINT stateMask,
                         LPARAM data, HTREEITEM parent, HTREEITEM after);
    // A null item gives FALSE without a message, so passing on a search that found nothing deletes
    // nothing.
    BOOL DeleteItem(HTREEITEM item) { return item && Send(TVM_DELETEITEM, 0, item); }
    BOOL DeleteAllItems() { return Send(TVM_DELETEITEM, 0, TVI_ROOT); }
    UINT GetCount() const { return Send(TVM_GETCOUNT); }
    // The number of items that fit in the window, which can exceed the number that exist.
    UINT GetVisibleCount() const { return Send(TVM_GETVISIBLECOUNT); }

    // `relation` is a TVGN_ code. Null means that there is no such item, which ends a walk.
    HTREEITEM GetNextItem(HTREEITEM item, UINT relation) const {
        return Send<HTREEITEM>(TVM_GETNEXTITEM, relation, item);
    }
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
    // To visit the children, start here and go on with GetNextSiblingItem until null. When
    // deleting on the way, fetch the sibling first.
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    HTREEITEM HitTest(TVHITTESTINFO* info) const { return Send<HTREEITEM>(TVM_HITTEST, 0, info); }

    // For a null item the getters give zero or an empty text, and the setters do nothing.
    BOOL GetItem(TVITEM* item) const { return item->hItem && Send(TVM_GETITEM, 0, item); }
    BOOL SetItem(const TVITEM* item) { return item->hItem && Send(TVM_SETITEM, 0, item); }
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, const char* text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    // With textOnly the rectangle covers the label, otherwise the whole line across the window.
    BOOL GetItemRect(HTREEITEM item, RECT* rect, BOOL textOnly) const;

    // `how` chooses between the selection (TVGN_CARET), the drop highlight (TVGN_DROPHILITE) and
    // scrolling to the top (TVGN_FIRSTVISIBLE).
    BOOL Select(HTREEITEM item, UINT how) { return Send(TVM_SELECTITEM, how, item); }
    // Null leaves nothing selected.
    BOOL SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }
    BOOL Expand(HTREEITEM item, UINT action) { return Send(TVM_EXPAND, action, item); }
    // Expands parents and scrolls as needed. FALSE is no sign of failure: it also comes back when
    // nothing had to scroll or when parents were expanded.
    BOOL EnsureVisible(HTREEITEM item) { return Send(TVM_ENSUREVISIBLE, 0, item); }

    // The tree needs the focus first. Null means that editing did not start or that the window
    // found is not a CEdit.
    CEdit* EditLabel(HTREEITEM item) { return dynamic_cast<CEdit*>(FromHandle(Send<HWND>(TVM_EDITLABEL, 0, item))); }
    CEdit* GetEditControl() const { return dynamic_cast<CEdit*>(FromHandle(Send<HWND>(TVM_GETEDITCONTROL))); }
    // TRUE drops the text typed so far, FALSE keeps it.
    BOOL EndEditLabelNow(BOOL cancel) { return Send(TVM_ENDEDITLABELNOW, cancel); }

    UINT GetIndent() const { return Send(TVM_GETINDENT); }
    // A tree control does not destroy its image lists, so no sharing style is needed as in
    // CListCtrl, but `images` has to outlive its use here.
    void SetImageList(CImageList* images, int kind) {
        Send(TVM_SETIMAGELIST, kind, images ? images->m_hImageList : nullptr);
    }
};
