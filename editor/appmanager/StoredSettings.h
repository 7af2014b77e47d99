// What the Application Manager keeps in the registry's general key.
#pragma once

#include <chrono>

#include "editor/foundation/frames/EditorFrame.h"

// What is missing or malformed reads as zero.
FramePlacement ReadStoredPlacement();
void WriteStoredPlacement(const FramePlacement& placement);

// The time between two refreshes of the tree. The default is written in the place of a missing or malformed value, so
// that the author finds one to edit.
std::chrono::seconds ReadRefreshTime();
