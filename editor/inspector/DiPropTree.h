// The tree of an instance's properties and their values.
#pragma once

#include "editor/foundation/views/BasePropTree.h"

class CDiPropTree : public BasePropTree {
    DECLARE_DYNCREATE(CDiPropTree)
};
