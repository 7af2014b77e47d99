// The drag source and clipboard writer of a list's selected items.
#pragma once

#include "editor/dbupdate/drag/DragHelper.h"

class CListCtrl;

enum class ListKind { Objects, Queries };

class CListDragHelper : public CDragHelper {
public:
    explicit CListDragHelper(ListKind kind) : m_kind(kind) {}

    // Runs the whole drag with the database thread blocked. `owner` is the class tree.
    void BeginDrag(BaseTree* owner, CListCtrl& list, CLIPFORMAT format, HBITMAP bitmap = nullptr);

    // Each is true when it has cached its format.
    bool CacheTextData(COleDataSource& source, CListCtrl& list);
    bool CachePayloadData(COleDataSource& source, CListCtrl& list, CLIPFORMAT format, bool callerHoldsBlock);
    bool CacheBitmapData(COleDataSource& source, CListCtrl& list, HBITMAP bitmap);

private:
    bool CacheSelection(COleDataSource& source, BaseTree* owner, CListCtrl& list, CLIPFORMAT format);

    ListKind m_kind;
};

// The class tree of the Class Browser that holds the list; null in any other window.
BaseTree* FindOwnerTree(const CWnd& list);
// The part of an item that counts in a drag: an object's label, or the whole of a query. Empty for kNoListIndex.
CRect GetDragRectOfItem(const CListCtrl& list, int index, ListKind kind);
