// The default display properties of a class. These routines change the items of the folder that lists them and then
// hand the whole list to the player core. None takes the block: their callers hold it.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "platform/database/hliptrs.h"

class BaseTree;
class CTreeCtrl;

// Whether the item's parent is such a folder.
bool IsDefaultDisplayItem(const CTreeCtrl& tree, HTREEITEM item);

// `owner` is the class or instance that the folder belongs to. A property that is listed already is only selected.
bool AddDefaultDisplayProperties(BaseTree& tree, HTREEITEM folder, SmartRef<PropertyInfo> property,
                                 ODBBaseClassPtr owner);
// Refuses the only one.
bool RemoveDefaultDisplayProperty(BaseTree& tree, HTREEITEM item);
// The same after a question.
bool ConfirmAndRemoveDefaultDisplayProperty(BaseTree& tree, HTREEITEM item);
bool ReplaceDefaultDisplayProperty(BaseTree& tree, HTREEITEM item, SmartRef<PropertyInfo> property);

// An item that shows the property's value or its type, and watches it. A null `insertAfter` appends.
void InsertPropertyItem(BaseTree& tree, HTREEITEM parent, HTREEITEM insertAfter, SmartRef<PropertyInfo> property,
                        bool withValue);
