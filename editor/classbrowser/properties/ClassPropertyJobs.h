// The jobs that fill a tree of property definitions. Each takes a FetchRequest whose Object is a class, or a property
// that stands for the class of its values.
#pragma once

#include "platform/database/hliptrs.h"

// The class itself, or the class of a property's values. Null for anything else.
SmartRef<ClassData> ClassBehind(const ODBBaseClassPtr& object);

// The properties and groups under ParentItem. It then expands the item called SelectName and selects ReselectText.
// It reads InspectorMode, SkipClassPart and SceneObjectId too, and always runs to its end.
int FetchClassPropertiesJob(void* request);

// The members of the default display group in ParentItem, for a scene that has opened.
int FetchDefaultDisplayPropertiesJob(void* request);
