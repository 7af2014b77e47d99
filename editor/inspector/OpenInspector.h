// The ways to open a property inspector.
#pragma once

#include <windows.h>

#include "editor/inspector/PendingCommit.h"
#include "platform/database/hliptrs.h"

// `sceneObjectIds` is null or ends with 0. `replaced` goes with PendingCommit::Replace.
void OpenPropertyInspector(ODBBaseClassPtr object, bool newWindow, unsigned connectionId, const DWORD* sceneObjectIds,
                           bool sceneItems, PendingCommit pending, ODBBaseClassPtr replaced);

// In a new window. The query manager calls it for a result that is double-clicked.
void ViewObjectInstance(ODBBaseClassPtr object);
