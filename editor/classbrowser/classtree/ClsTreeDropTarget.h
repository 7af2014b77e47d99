// The drop target of the Class Browser's trees.
#pragma once

#include "editor/foundation/drop/BaseDropTarget.h"

class BaseTree;

class CClsTreeDropTarget : public CBaseDropTarget {
public:
    // Pastes the clipboard on the item, or with null on empty space, and says so when a matching rule fails.
    void Paste(BaseTree& tree, HTREEITEM item);
};
