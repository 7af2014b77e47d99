// The tree of an instance's properties and their values.
#pragma once

#include "editor/foundation/jobs/RefreshQueue.h"
#include "editor/foundation/views/BasePropTree.h"

class CDiPropTree : public BasePropTree {
    DECLARE_DYNCREATE(CDiPropTree)

    // Applies a node of DiPropTreeQueue, and takes over what it holds.
    void FillFromNode(RefreshNode& node);
};

// Releases what a node of DiPropTreeQueue holds that will not be applied.
void ReleaseDiItemRef(RefreshNode& node);
