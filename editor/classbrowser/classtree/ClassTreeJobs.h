// The database jobs that fill the class trees. Each takes a FetchRequest.
#pragma once

#include "editor/foundation/jobs/FetchRequest.h"

// The top level for Mode FlatClasses, ClassHierarchy or Superclasses; then selects ReselectText.
int FetchClassesJob(void* argument);
// The subclasses or superclasses below ParentItem, opened as PathBuffer remembers them; then selects ReselectText.
int DbFetchSubClasses(void* argument);
// The one class that is new, ready to be named.
int FetchClassNodeJob(void* argument);
// Reads GroupMask, SelectAndEdit and SelectName. A ParentItem is a "More..." item to go on from.
int FetchMethodsJob(void* argument);
int FetchLocalWidgetsJob(void* argument);

// Posts the nodes that select the item of that name and start editing its label.
void PostSelectAndEdit(const FetchRequest& request, const CString& name);

// The ReleaseNode routine for every node of ClassBrowserQueue. In a tree's node with children, `secondObject` is null
// or an ExpandedPathBuffer that the node owns.
void ReleaseClassTreeNodeObject(RefreshNode& node);
