// The drop target of the Class Browser's object and query lists.
#pragma once

#include "editor/dbupdate/drag/ListDragHelper.h"
#include "editor/foundation/drop/BaseDropTarget.h"

class CListView;

class CListDropTarget : public CBaseDropTarget {
public:
    explicit CListDropTarget(ListKind kind);

    // Pastes the clipboard on the item, or with -1 on empty space, and says so when a matching rule fails.
    void Paste(CListView& list, int index);
};
