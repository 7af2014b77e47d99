// Drops from and onto the items of widget properties, whose labels "name - value" are all that they have. None of these
// takes the block. A source tree that is null, because its window has closed, gives false.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "platform/database/hliptrs.h"

class BaseTree;

// Onto a String property in the database.
bool SetStringValueFromItemText(BaseTree* sourceTree, HTREEITEM sourceItem, ODBBaseClassPtr target);

// Both set the property on every scene object that the target's window shows, and relabel the item. The second takes
// the value of `source` or, without one, `text`.
bool CopyApplicationPropertyItem(BaseTree* sourceTree, HTREEITEM sourceItem, BaseTree& targetTree,
                                 HTREEITEM targetItem);
bool SetApplicationPropertyItem(BaseTree& tree, HTREEITEM item, SmartRef<PropertyInfo> source, const char* text);
