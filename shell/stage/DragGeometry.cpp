/*
 * Computes the rectangles for moving, resizing and the rubber band from the arguments alone,
 * touching no object or window. Resizing handles the two axes separately with the same code. Snap
 * divides by the spacing, which must therefore not be zero; SnapSpacing answers 1 or a value from
 * the limited range.
 */
#include "shell/stage/DragGeometry.h"

#include <algorithm>

namespace shell {
namespace {

// The edge is kept this far beyond the pointer, so that the pointer stays on the object.
constexpr LONG kEdgeLead = 8;
constexpr LONG kMinimumDraggedExtent = 10;
constexpr LONG kMinimumExtent = 16;

LONG Snap(LONG value, LONG spacing) {
    return value / spacing * spacing;
}

// Moves the end for side 1, the start for side -1 and neither for 0. With start 100, spacing 8 and
// the pointer at 150, the end becomes 158 and snaps to 152.
void ResizeAxis(LONG& start, LONG& end, int side, LONG pointer, LONG spacing) {
    if (side > 0) {
        end = Snap(start + std::max(pointer - start + kEdgeLead, kMinimumDraggedExtent), spacing);
    } else if (side < 0) {
        start = Snap(end - std::max(end - pointer + kEdgeLead, kMinimumDraggedExtent), spacing);
    }
    // Applied after snapping, so the result may lie off the grid: with the pointer at 90 in that
    // example, the end snaps to 104 and is then raised to 116.
    end = std::max(end, start + kMinimumExtent);
}

}  // namespace

int LimitGridSpacing(int spacing) {
    return std::clamp(spacing, kSmallestGridSpacing, kLargestGridSpacing);
}

SIZE GridSpacing(const Settings& settings) {
    return {LimitGridSpacing(settings.guideWidth), LimitGridSpacing(settings.guideHeight)};
}

SIZE SnapSpacing(const Settings& settings) {
    return settings.guideStyle ? GridSpacing(settings) : SIZE{1, 1};
}

POINT SnapToGrid(POINT point, SIZE spacing) {
    return {Snap(point.x, spacing.cx), Snap(point.y, spacing.cy)};
}

RECT ResizedBounds(const RECT& bounds, Grapple grapple, POINT pointer, SIZE spacing) {
    RECT resized = bounds;
    ResizeAxis(resized.left, resized.right, grapple.column, pointer.x, spacing.cx);
    ResizeAxis(resized.top, resized.bottom, grapple.row, pointer.y, spacing.cy);
    return resized;
}

RECT RectSpanning(POINT first, POINT second) {
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x),
            std::max(first.y, second.y)};
}

bool RectStrictlyInside(const RECT& inner, const RECT& outer) {
    return inner.left > outer.left && inner.top > outer.top && inner.right < outer.right && inner.bottom < outer.bottom;
}

}  // namespace shell
