// Which class an item stands for, judging by its place in a tree.
#pragma once

#include "editor/foundation/views/BaseTree.h"

// The name of the class that `object` stands for at that item (null: the caret item), or null. A class stands for
// itself. A property stands for its own class, except in a class inspector, where it is the class under which it is
// listed. `cls` gets the class.
const char* GetDropTargetClass(BaseTree* view, HTREEITEM item, const ODBBaseClassPtr& object,
                               SmartRef<ClassData>* cls = nullptr);

// The data of the caret item of the tree's companion; null unless the companion is a tree.
ODBBaseClassPtr GetCompanionCaretObject(BaseTree& view);

// The object of the caret item's parent. For a top-level item, as in the superclass tree, it is the companion's caret
// object provided that `cls` is a direct superclass of that; `fromCompanion` says which of the two it is.
ODBBaseClassPtr GetCaretParentObject(BaseTree& view, const SmartRef<ClassData>& cls, bool* fromCompanion = nullptr);
