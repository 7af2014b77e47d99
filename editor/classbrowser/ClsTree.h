// The tree of a Class Browser's classes, superclasses or methods.
#pragma once

#include "editor/foundation/views/BaseTree.h"

class CClsTree : public BaseTree {
    DECLARE_DYNCREATE(CClsTree)

    // Empties the tree and fills it again from its root, in its fetch mode.
    void Refill(bool keepSelection);
};

// Applies a node of DispatchKind::Tree to its tree.
void ApplyClassTreeRefreshNode(RefreshNode& node);
// The ReleaseNode routine for every node of ClassBrowserQueue.
void ReleaseClassTreeNodeObject(RefreshNode& node);

// Takes a FetchRequest, with GroupMask, SelectAndEdit and SelectName.
int FetchMethodsJob(void* argument);
