// Where a drag puts an object: plain arithmetic on rectangles whose right and bottom edges are exclusive.
#pragma once

#include <windows.h>

#include "shell/app/Settings.h"
#include "shell/stage/Grapple.h"

namespace shell {

// The spacing of the guide grid, at least one pixel.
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
