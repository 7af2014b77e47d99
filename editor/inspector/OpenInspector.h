// The ways to open a property inspector.
#pragma once

#include <windows.h>

#include "editor/inspector/PendingCommit.h"
#include "platform/database/hliptrs.h"

// `sceneObjectIds` is null or ends with 0; a single id is overwritten with that of its anchor.
// Without `newWindow` the inspector that had the focus last is used, unless it holds work that is not stored.
// `replaced` goes with PendingCommit::Replace.
void OpenPropertyInspector(ODBBaseClassPtr object, bool newWindow, unsigned connectionId, DWORD* sceneObjectIds,
                           bool sceneItems, PendingCommit pending, ODBBaseClassPtr replaced);

// In a new window. The query manager calls it for a result that is double-clicked.
void ViewObjectInstance(ODBBaseClassPtr object);
