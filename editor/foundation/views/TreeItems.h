// Walking and searching the items of a tree control.
#pragma once

#include <functional>
#include <vector>

#include "editor/foundation/ItemData.h"
#include "platform/classlib/controls/TreeCtrl.h"

// The top-level items for a null parent and for TVI_ROOT. A copy, so items may be deleted during a walk.
std::vector<HTREEITEM> ChildItems(const CTreeCtrl& tree, HTREEITEM parent);
void DeleteChildItems(CTreeCtrl& tree, HTREEITEM parent);
// Appends the data of every child.
void CollectChildObjects(const CTreeCtrl& tree, HTREEITEM parent, std::vector<ODBBaseClassPtr>& objects);

// Each goes depth first through `first`, the siblings after it and, unless `flat`, their descendants.
HTREEITEM FindItem(const CTreeCtrl& tree, HTREEITEM first, bool flat, const std::function<bool(HTREEITEM)>& matches);
// With `after`, only an item that the walk meets after that one counts.
HTREEITEM FindItemByText(const CTreeCtrl& tree, HTREEITEM first, const char* text, bool flat = false,
                         HTREEITEM after = nullptr);
HTREEITEM FindItemByData(const CTreeCtrl& tree, HTREEITEM first, ItemData data, bool flat = false);
// The child that is labelled with the property's name and value.
HTREEITEM FindPropertyItem(const CTreeCtrl& tree, HTREEITEM parent, const SmartRef<PropertyInfo>& property);

// An ItemImage.
int GetImageOfItem(const CTreeCtrl& tree, HTREEITEM item);
// A StateImage.
int GetStateImageOfItem(const CTreeCtrl& tree, HTREEITEM item);
void SetStateImageOfItem(CTreeCtrl& tree, HTREEITEM item, int stateImage);

enum class ParentFolderKind { None = 0, DisplayProperties = 1, WidgetProperties = 2 };
ParentFolderKind GetParentFolderKind(const CTreeCtrl& tree, HTREEITEM item);
