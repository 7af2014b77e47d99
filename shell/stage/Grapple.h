// The eight handles (grapples) by which a selected object is resized.
#pragma once

#include <windows.h>

#include <optional>

class KFGraphical;

namespace shell {

using GrappleRect = RECT;

// Each is -1 (left, top), 0 (middle) or 1 (right, bottom).
struct Grapple {
    int column = 0;
    int row = 0;
};

// The object's rectangle with its right and bottom edges inclusive.
GrappleRect GetObjectGrappleRect(const KFGraphical& object);

GrappleRect GetGrappleHandleRect(const GrappleRect& parent, Grapple grapple);

// A rectangle too small for three handles in a row gets none.
void DrawGrapples(const GrappleRect& parent, HDC dc, bool active);

std::optional<Grapple> HitTestGrapples(const GrappleRect& parent, POINT point);

// Sets the sizing cursor of the handle at the point; false when there is none.
bool SetGrappleCursor(const GrappleRect& parent, POINT point);

}  // namespace shell
