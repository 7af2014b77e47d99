// The tree of a class's property definitions.
#pragma once

#include "editor/foundation/views/BasePropTree.h"

class CClsPropTree : public BasePropTree {
    DECLARE_DYNCREATE(CClsPropTree)
};
