// Deleting an instance, and with a scene or an application what belongs to it. Nothing here asks or shows anything,
// and what was deleted before a failure stays deleted.
#pragma once

#include "platform/database/hliptrs.h"

// `cascade` first deletes a scene's or an application's content, and hides the busy indicator.
bool DeleteDataInstance(ODBBaseClassPtr instance, bool callerHoldsBlock = false, bool cascade = false);

// These two take no block. Of the file objects in single references, those that the owner does not own are only let go.
void DeleteSceneContent(SmartRef<DataInstance> scene);
void DeleteApplicationScenes(SmartRef<DataInstance> application);
