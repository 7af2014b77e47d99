// Where a drag puts an object: plain arithmetic on rectangles whose right and bottom edges are exclusive.
#pragma once

#include <windows.h>

#include "shell/app/Settings.h"
#include "shell/stage/Grapple.h"

namespace shell {

// The grid spacings that the Grid Settings dialog allows.
constexpr int kSmallestGridSpacing = 4;
constexpr int kLargestGridSpacing = 32;

int LimitGridSpacing(int spacing);

// The spacing of the guide grid, in the Grid Settings dialog's range whatever a plug-in has set.
SIZE GridSpacing(const Settings& settings);

// The spacing that drags snap to: one pixel when snapping is off.
SIZE SnapSpacing(const Settings& settings);

// Rounds toward zero.
POINT SnapToGrid(POINT point, SIZE spacing);

RECT ResizedBounds(const RECT& bounds, Grapple grapple, POINT pointer, SIZE spacing);

RECT RectSpanning(POINT first, POINT second);

// False when an edge of inner touches that of outer.
bool RectStrictlyInside(const RECT& inner, const RECT& outer);

}  // namespace shell
