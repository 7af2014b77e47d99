/*
 * Places, draws and hit-tests the eight resize handles of an object. GetGrappleHandleRect derives
 * each handle from the parent rectangle and the system's frame metrics. Drawing and hit-testing
 * both go through it, so for the same parent the handle that is seen is the one that is grabbed.
 */
#include "shell/stage/Grapple.h"

#include "platform/engine/objects/KFGraphical.h"
#include "platform/win/Handles.h"

namespace shell {
namespace {

constexpr Grapple kGrapples[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
constexpr int kGrapplesPerSide = 3;

// One and a half times the sizing frame, in whole pixels: a frame of 5 gives 7.
SIZE HandleSize() {
    return {GetSystemMetrics(SM_CXFRAME) * 3 / 2, GetSystemMetrics(SM_CYFRAME) * 3 / 2};
}

// The last coordinate is inclusive, hence the + 1. For 0 to 99 and an extent of 6 the handles
// start at 0, 46 and 94, and the last one covers 94 to 99.
LONG HandleStart(LONG first, LONG last, LONG extent, int position) {
    if (position < 0) return first;
    return position == 0 ? (first + last - extent) / 2 : last - extent + 1;
}

void DrawGrapple(const GrappleRect& parent, Grapple grapple, HDC dc, bool active) {
    const win::Selected brush(dc, GetStockObject(active ? DKGRAY_BRUSH : LTGRAY_BRUSH));
    const win::Selected pen(dc, GetStockObject(active ? BLACK_PEN : WHITE_PEN));
    const GrappleRect handle = GetGrappleHandleRect(parent, grapple);
    Rectangle(dc, handle.left, handle.top, handle.right, handle.bottom);
}

const char* CursorFor(Grapple grapple) {
    if (grapple.column == 0) return IDC_SIZENS;
    if (grapple.row == 0) return IDC_SIZEWE;
    // Equal signs mean the top left or bottom right corner, both on the diagonal that runs from
    // north-west to south-east.
    return grapple.column == grapple.row ? IDC_SIZENWSE : IDC_SIZENESW;
}

}  // namespace

GrappleRect GetObjectGrappleRect(const KFGraphical& object) {
    const RECT bounds = object.Bounds();
    return {bounds.left, bounds.top, bounds.right - 1, bounds.bottom - 1};
}

GrappleRect GetGrappleHandleRect(const GrappleRect& parent, Grapple grapple) {
    const SIZE size = HandleSize();
    const LONG x = HandleStart(parent.left, parent.right, size.cx, grapple.column);
    const LONG y = HandleStart(parent.top, parent.bottom, size.cy, grapple.row);
    return {x, y, x + size.cx, y + size.cy};
}

void DrawGrapples(const GrappleRect& parent, HDC dc, bool active) {
    const SIZE size = HandleSize();
    // With handles 6 pixels wide, a parent whose edges are less than 18 apart gets none at all,
    // rather than some that overlap.
    if (parent.right - parent.left < kGrapplesPerSide * size.cx) return;
    if (parent.bottom - parent.top < kGrapplesPerSide * size.cy) return;
    for (const Grapple grapple : kGrapples) DrawGrapple(parent, grapple, dc, active);
}

std::optional<Grapple> HitTestGrapples(const GrappleRect& parent, POINT point) {
    for (const Grapple grapple : kGrapples) {
        const GrappleRect handle = GetGrappleHandleRect(parent, grapple);
        // PtInRect leaves out the right and bottom edges, just as Rectangle does when it draws the
        // handle.
        if (PtInRect(&handle, point)) return grapple;
    }
    return std::nullopt;
}

bool SetGrappleCursor(const GrappleRect& parent, POINT point) {
    const std::optional<Grapple> hit = HitTestGrapples(parent, point);
    if (hit) SetCursor(LoadCursorA(nullptr, CursorFor(*hit)));
    return hit.has_value();
}

}  // namespace shell
