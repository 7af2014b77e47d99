// The drag source and clipboard writer of a tree's caret item.
#pragma once

#include "editor/dbupdate/drag/DragHelper.h"

class CTreeDragHelper : public CDragHelper {
public:
    // Runs the whole drag with the database thread blocked. The picture view passes its pictures, which stay its own.
    void BeginDrag(BaseTree& tree, CLIPFORMAT format, HBITMAP bitmap = nullptr, HGLOBAL dib = nullptr,
                   HPALETTE palette = nullptr);

    // Each is true when it has cached its format.
    bool CacheTextData(COleDataSource& source, BaseTree& tree);
    bool CachePayloadData(COleDataSource& source, BaseTree& tree, CLIPFORMAT format, bool callerHoldsBlock,
                          bool noBusyIndicator);
    bool CacheBitmapData(COleDataSource& source, BaseTree& tree, HBITMAP bitmap);
};
