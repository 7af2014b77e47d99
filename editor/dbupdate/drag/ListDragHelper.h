// The drag source and clipboard writer of a list's selected items.
#pragma once

#include <windows.h>

#include "platform/database/hliptrs.h"

class BaseTree;
class CListCtrl;
class COleDataSource;

enum class ListKind { Objects, Queries };

class CListDragHelper {
public:
    explicit CListDragHelper(ListKind kind);
    virtual ~CListDragHelper();

    // Runs the whole drag with the database thread blocked. `owner` is the class tree.
    void BeginDrag(BaseTree* owner, CListCtrl& list, CLIPFORMAT format, HBITMAP bitmap = nullptr);

    // Each is true when it has cached its format.
    bool CacheTextData(COleDataSource& source, CListCtrl& list);
    bool CachePayloadData(COleDataSource& source, CListCtrl& list, CLIPFORMAT format, bool callerHoldsBlock);
    bool CacheBitmapData(COleDataSource& source, CListCtrl& list, HBITMAP bitmap);

    // Releases the references of the payload that is on the clipboard; the second, only if it refers to the object.
    void ReleaseClipboardPayload(CLIPFORMAT format);
    void ReleaseClipboardReferencing(CLIPFORMAT format, const ODBBaseClassPtr& object);
};
