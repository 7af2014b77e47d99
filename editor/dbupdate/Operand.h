// One side of a copy between tree items: a single property or method, or a folder of them.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "platform/database/hliptrs.h"

class BaseTree;

using ObjectList = std::vector<ODBBaseClassPtr>;

//     DuplicateMethod({method}, cls)        CopyMethodsToClass({object, tree, item, isFolder}, cls, callerHoldsBlock)
struct Operand {
    ODBBaseClassPtr object;    // the member; for a folder, the class that it belongs to
    BaseTree* tree = nullptr;  // null when the window that the item was copied from has closed
    HTREEITEM item = nullptr;
    bool isFolder = false;

    // The objects of a folder's children, in their order; otherwise the object alone.
    ObjectList Members() const;
    // The name of a folder's class, or of the class that defines the member.
    const char* ClassName() const;
};
