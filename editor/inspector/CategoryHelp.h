// Which help topic an inspector shows: the sections of the widget properties each have their own.
#pragma once

#include <windows.h>

class BaseTree;

// The position of a section's name among the categories, whatever its case; -1 for any other text.
int CategoryHelpIndex(const char* text);

// For help on the control, given the inspector's left tree, which may be null.
DWORD InspectorHelpContext(const BaseTree* tree, int controlId);
