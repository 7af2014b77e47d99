// The groups that the property trees of classes and of instances have alike, and how both follow a collapse.
#pragma once

#include <vector>

#include "editor/foundation/jobs/RefreshQueue.h"
#include "editor/foundation/views/BasePropTree.h"

// Any thread. Those of `properties` that are shown default display properties of the class, in their order there.
std::vector<SmartRef<PropertyInfo>> DefaultDisplayPropertiesAmong(
    const SmartRef<KeyedCollection<PropertyInfo>>& properties, const char* familyName, const char* className);

// Any thread. Posts NodeAction::InsertWidgetProperties and NodeAction::InsertLinkedProperties, which hold no reference.
void PostSceneItemGroups(RefreshQueue& queue, CWnd* tree, HTREEITEM parent);

// These apply the two nodes, for the scene objects that the tree's window shows. Only the top item gets the groups.
void InsertWidgetGroup(BasePropTree& tree, const RefreshNode& node);
void InsertLinkedGroup(BasePropTree& tree, const RefreshNode& node);
// For a scene that has closed.
void DeleteSceneItemGroups(BasePropTree& tree);

// For TVN_ITEMEXPANDED: in a left tree, an item that is collapsed over the selection becomes the selection.
void SelectCollapsedItem(BasePropTree& tree, const NMTREEVIEW& expanded);
