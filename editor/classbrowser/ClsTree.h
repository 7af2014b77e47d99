// The tree of a Class Browser's classes, superclasses or methods.
#pragma once

#include "editor/foundation/views/BaseTree.h"

class CClsTree : public BaseTree {
    DECLARE_DYNCREATE(CClsTree)
};
