// The items of properties in the inspectors' trees: their nodes, and the jobs that both kinds of tree share.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "platform/classlib/core/String.h"
#include "platform/database/hliptrs.h"

class CWnd;
class RefreshQueue;
struct RefreshNode;

// "name - value" in a value view; for a collection, and in a definition view, "name - [Collection of ]family::class".
CString PropertyItemLabel(PropertyInfo& property, bool valueView);

// Sets the node's text, image, state, hasChildren and object (with a reference). `instanceValues` is for an instance
// that is still to be stored, and marks its missing mandatory and its unique values. A definition whose class is not
// `ownerClassName`, if that is given, is marked as inherited.
void FillPropertyItem(SmartRef<PropertyInfo> property, RefreshNode& node, bool valueView, bool instanceValues,
                      const char* ownerClassName);

// Posts that node: under the item whose text is `groupText` if there is one, else in the place of `itemToReplace` if
// there is one, else under `parent`.
void PostPropertyItem(CWnd* control, RefreshQueue& queue, HTREEITEM parent, SmartRef<PropertyInfo> property,
                      bool valueView, const char* groupText, HTREEITEM itemToReplace, const char* ownerClassName,
                      bool instanceValues);

// Each job takes a FetchRequest.

// Posts the property in Object as suits InspectorMode, in the place of Continuation or under ParentItem. With Expand,
// NodeAction::ExpandByText for "name - value" follows.
int FetchPropertySubItemsJob(void* request);
// Posts NodeAction::ResetChildren for ParentItem.
int PostClearChildrenJob(void* request);
