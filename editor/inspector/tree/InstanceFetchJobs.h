// The jobs that read instances and their values for CDiPropTree. Each takes a FetchRequest.
//
// A walk that is asked to stop leaves a "More..." item. To go on, pass that as Continuation, and as StartIndex one more
// than the number of properties or members that are shown.
#pragma once

#include "platform/classlib/core/String.h"
#include "platform/database/hliptrs.h"

// Fills ParentItem with the properties and groups of the instance that Object is or refers to, or with the members of
// a collection. Then the item named after the instance is expanded (for scene items: after SceneObjectId), and
// ReselectText is selected.
int DBFetchInstanceProperties(void* request);
// Goes on with a class properties group, which is ParentItem.
int FetchRemainingClassProperties(void* request);
// The members of a collection. ReselectText is the label of ParentItem, which is expanded with Expand. The caret stays
// where it is.
int FetchPropertyValue(void* request);
// Fills a display properties group, which is ParentItem, for the instance in Object.
int FetchDisplayProperties(void* request);
// Posts the picture or text that Object stands for, or else NodeAction::ShowValueEditor. In `secondObject` the node has
// the address of Object, without a reference.
int FetchSelectionContent(void* request);

// Stands between the major and the minor type in the text of NodeAction::ShowText.
inline constexpr char kMediaTypeSeparator[] = "//";

// The instance itself, or the stored one that a property refers to. Null for NIL and for a collection.
SmartRef<DataInstance> InstanceBehind(const ODBBaseClassPtr& object);

CString DisplayGroupTitle(const char* instanceName);
