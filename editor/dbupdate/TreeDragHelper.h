// The drag source and clipboard writer of a tree's caret item.
#pragma once

#include <windows.h>

#include "platform/database/hliptrs.h"

class BaseTree;
class COleDataSource;

class CTreeDragHelper {
public:
    CTreeDragHelper();
    virtual ~CTreeDragHelper();

    // The strip from which the item's image is cut.
    void SetImageSource(HINSTANCE module, UINT bitmapId);
    // Runs the whole drag with the database thread blocked. The picture view passes its pictures.
    void BeginDrag(BaseTree& tree, CLIPFORMAT format, HBITMAP bitmap = nullptr, HGLOBAL dib = nullptr,
                   HPALETTE palette = nullptr);

    // Each is true when it has cached its format.
    bool CacheTextData(COleDataSource& source, BaseTree& tree);
    bool CachePayloadData(COleDataSource& source, BaseTree& tree, CLIPFORMAT format, bool callerHoldsBlock,
                          bool noBusyIndicator);
    bool CacheBitmapData(COleDataSource& source, BaseTree& tree, HBITMAP bitmap);

    // Releases the references of the payload that is on the clipboard; the second, only if it refers to the object.
    void ReleaseClipboardPayload(CLIPFORMAT format);
    void ReleaseClipboardReferencing(CLIPFORMAT format, const ODBBaseClassPtr& object);
};
