// What an inspector needs to know about the objects of the open scene. Without a scene there are none.
#pragma once

#include "editor/foundation/frames/SelectionList.h"
#include "platform/classlib/core/String.h"
#include "platform/database/Database.h"

bool IsBoundToDatabase(DWORD id);

// The object itself if it is an anchor, else the anchor that it belongs to; 0 when there is none.
DWORD FindAnchorId(DWORD id);

// The instance that a bound object names, or else its class.
ODBBaseClassPtr DatabaseObjectOf(DWORD id);

// Says what kind of scene object the selection is. Empty for one that is not bound to the database.
CString MakeInspectorCaption(const ODBBaseClassPtr& object, const SelectionList& selection);
