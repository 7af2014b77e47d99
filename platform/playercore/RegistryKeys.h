// The registry keys in which the Application Manager keeps its settings.
#pragma once

#include "platform/win/Handles.h"

// Values of the general key.
inline constexpr char kVaroCacheValue[] = "VaroCache";
inline constexpr char kBackgroundColorValue[] = "Background Color";  // "red,green,blue"

// Each is made when it is missing, and empty when that fails.
win::UniqueKey GetQuillonGeneralKey();
win::UniqueKey GetQuillonHTTPKey();

// The colour of new scenes: the stored one, or a middle grey.
COLORREF DefaultBackgroundColor();
