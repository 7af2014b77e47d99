// The tree of a class's property definitions.
#pragma once

#include "editor/foundation/jobs/RefreshQueue.h"
#include "editor/foundation/views/BasePropTree.h"

class CClsPropTree : public BasePropTree {
    DECLARE_DYNCREATE(CClsPropTree)

    // Applies a tree node of ClsPropTreeQueue, and takes over what it holds.
    void ApplyPropTreeRefreshNode(RefreshNode& node);
};

// The same for a picture node, whose control is a picture view.
void ApplyPictureRefreshNode(RefreshNode& node);

// Releases what a node of ClsPropTreeQueue holds that will not be applied.
void ReleasePropTreeNode(RefreshNode& node);
