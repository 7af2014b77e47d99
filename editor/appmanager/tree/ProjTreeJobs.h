// The database jobs that fill the application tree.
#pragma once

#include "editor/foundation/jobs/RefreshNode.h"

// The applications of the request's class, a page at a time. With a SelectedObject it goes on until that is listed,
// and for a scene to the end; then it has the ExpandedNames expanded and the object selected. With a Continuation it
// starts at StartIndex, in the place of that "More..." item.
int ProjFetchTreeNode(void* argument);
// The scenes of the request's application. Then the one named ReselectText is selected.
int ProjFetchAppScenes(void* argument);

void ReleaseProjTreeNodeObject(RefreshNode& node);
