/*
 * Draws the selection marks and then the guide grid straight onto the stage window, unless the
 * page is running. The colour of the marks tells a single selection from a multiple one, and only
 * a single one gets resize handles. The marks are drawn in full at each painting, while the grid
 * is limited to the painted area.
 */
#include <algorithm>
#include <iterator>
#include <optional>

#include "platform/win/Handles.h"
#include "shell/app/DTApp.h"
#include "shell/objects/PageObjects.h"
#include "shell/stage/DragGeometry.h"
#include "shell/stage/Grapple.h"
#include "shell/stage/Selection.h"
#include "shell/stage/StageHooks.h"

namespace shell {
namespace {

constexpr COLORREF kSingleSelectionColor = RGB(255, 0, 0);
constexpr COLORREF kMultipleSelectionColor = RGB(0, 0, 255);

void DrawDottedRect(HDC dc, const GrappleRect& rect) {
    // Polyline does not join the last point to the first, so the first corner is repeated. Unlike
    // Rectangle it leaves the inside unfilled.
    const POINT corners[] = {{rect.left, rect.top},
                             {rect.right, rect.top},
                             {rect.right, rect.bottom},
                             {rect.left, rect.bottom},
                             {rect.left, rect.top}};
    Polyline(dc, corners, static_cast<int>(std::size(corners)));
}

void DrawSelectionMarks(HDC dc) {
    const bool single = GetSingleSelection() != nullptr;
    const win::UniquePen pen(CreatePen(PS_DOT, 1, single ? kSingleSelectionColor : kMultipleSelectionColor));
    // Declared after the pen and so destroyed before it; a pen must not be deleted while it is
    // selected into a device context.
    const win::Selected selectedPen(dc, pen.Get());
    for (const KFGraphical* object : SelectedGraphicals()) {
        // Internal objects are marked only when selected alone.
        if (!single && IsInternal(*object)) continue;
        const GrappleRect rect = GetObjectGrappleRect(*object);
        DrawDottedRect(dc, rect);
        if (single && object->IsResizable()) DrawGrapples(rect, dc, /*active=*/true);
    }
}

// A number that is none of the three colours yields no colour, and the grid is then not drawn.
std::optional<COLORREF> GridColor(int guideColor) {
    switch (guideColor) {
        case kGuideBlack:
            return RGB(0, 0, 0);
        case kGuideWhite:
            return RGB(255, 255, 255);
        case kGuideGreen:
            return RGB(0, 255, 0);
        default:
            return std::nullopt;
    }
}

void DrawGridDots(HDC dc, const RECT& area, SIZE spacing, COLORREF color) {
    // Starting on a multiple of the spacing puts the dots in the same places whichever part is
    // repainted. For a left edge of 37 and a spacing of 8 they fall on 32, 40, 48 and so on. The
    // spacing must be positive, or the loops would not end.
    const POINT first = SnapToGrid({std::max(area.left, 0L), std::max(area.top, 0L)}, spacing);
    for (LONG y = first.y; y < area.bottom; y += spacing.cy) {
        for (LONG x = first.x; x < area.right; x += spacing.cx) SetPixelV(dc, x, y, color);
    }
}

}  // namespace

void StagePaintHook(const RECT* painted) {
    const CDTApp& app = App();
    if (app.m_bRunning) return;
    const win::ClientDC dc(app.m_hStageWnd);
    if (!app.m_bHideEdges) DrawSelectionMarks(dc);
    const std::optional<COLORREF> color = GridColor(app.m_settings.guideColor);
    // GridSpacing rather than SnapSpacing, so the grid keeps its spacing when snapping is off.
    if (app.m_settings.guideShow && color) DrawGridDots(dc, *painted, GridSpacing(app.m_settings), *color);
}

}  // namespace shell
