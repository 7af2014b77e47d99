// Files that are dropped from the shell on a multimedia class or instance.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include "platform/database/hliptrs.h"

// A class gets a new instance for each file that suits it; an instance gets the file's content and name. True when a
// file was taken. Otherwise the author has been told why, except while instance data are locked. The caller finishes
// the drop, and may hold the block.
bool DropMediaFiles(HDROP drop, const ODBBaseClassPtr& target);
