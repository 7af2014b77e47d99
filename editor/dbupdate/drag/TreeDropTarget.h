// The base of the drop targets of the trees of database objects.
#pragma once

#include "editor/foundation/drop/BaseDropTarget.h"

class BaseTree;

class CTreeDropTarget : public CBaseDropTarget {
public:
    // Pastes the clipboard on the item, or with null on empty space, and says so when a matching rule fails.
    void Paste(BaseTree& tree, HTREEITEM item);
};
