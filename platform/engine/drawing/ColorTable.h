// A page's colours, for displays that have a palette.
#pragma once

#include <string>

#include "platform/win/Handles.h"

// Both give 256 entries; those that a short palette file lacks are black. None for a missing or malformed file.
win::UniquePalette LoadColorTable(const std::string& paletteFile);
win::UniquePalette DefaultColorTable();
