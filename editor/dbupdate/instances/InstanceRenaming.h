// Renaming an instance, and with a scene or an application the file objects that it owns.
#pragma once

#include "platform/database/hliptrs.h"

// Writes the naming property. `renameFiles` also hides the busy indicator. When the name is not written, the file
// objects keep theirs.
bool SetDataInstanceName(const char* name, ODBBaseClassPtr instance, bool callerHoldsBlock = false,
                         bool renameFiles = false);
