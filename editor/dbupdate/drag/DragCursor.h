// The cursor of a drag: the dragged item's image in a frame, with a badge for the kind of drag.
#pragma once

#include "platform/win/Handles.h"

enum class DragCursorType { RightButton, LeftButton, Wait };

// Shows `picture` or, without one, that cell of the strip. None when a part is missing.
win::UniqueIcon MakeDragCursor(HINSTANCE module, UINT stripId, int image, HBITMAP picture, DragCursorType type);
