/*
 * Turns a series of mouse reports into a move, a resize or a rubber band. One Gesture carries the
 * state from report to report: the first report records where the pointer took hold, each later
 * one applies a step, and the End functions finish the gesture and reset it. Objects really move
 * at each step, even when outlines are shown, whereas a band changes nothing but the screen until
 * it ends.
 */
#include "shell/stage/StageDrag.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/win/Handles.h"
#include "shell/app/DTApp.h"
#include "shell/objects/PageObjects.h"
#include "shell/stage/DragGeometry.h"
#include "shell/stage/Grapple.h"
#include "shell/stage/Selection.h"
#include "shell/stage/UndoStack.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

struct Drag {
    // From the object's top left corner to the pointer. An object at 100 grabbed at 112 has offset
    // 12; with the pointer at 150 it belongs at 138, or at 136 on a grid of 8.
    POINT grabOffset;
    std::optional<Grapple> handle;  // Set while resizing.
};

struct Gesture {
    std::optional<Drag> drag;
    std::optional<POINT> bandAnchor;
    RECT band{};
    std::vector<RECT> outlines;  // On the screen now. Drawing one again erases it.
};

Gesture g_gesture;

// An empty list just erases the outlines that are showing.
void ShowOutlines(std::vector<RECT> outlines) {
    const win::ClientDC dc(App().m_hStageWnd);
    for (const RECT& old : g_gesture.outlines) DrawFocusRect(dc, &old);
    g_gesture.outlines = std::move(outlines);
    for (const RECT& outline : g_gesture.outlines) DrawFocusRect(dc, &outline);
}

void SelectForDrag(KFObject& object, bool extend) {
    if (IsSelected(&object)) return;
    if (extend) {
        ToggleSelection(&object, /*notify=*/true);
    } else {
        shell::SelectObject(&object, /*select=*/true);
    }
}

void BeginDrag(KFGraphical& object, POINT pointer) {
    const RECT bounds = object.Bounds();
    Drag drag{{pointer.x - bounds.left, pointer.y - bounds.top}, std::nullopt};
    // Handles count only when a single object is selected, which is also the only case in which
    // they are painted.
    if (!IsMultipleSelection() && object.IsResizable()) drag.handle = HitTestGrapples(bounds, pointer);
    g_gesture.drag = drag;
    // Pushed before the first step, while the objects still stand where they were.
    App().m_uStack->Push(drag.handle ? UndoKind::Resize : UndoKind::Drag, SelectedGraphicals());
}

// All objects shift by the distance the held one travels, so their arrangement is kept and only
// the held object is sure to land on the grid. If it goes from 100 to 136, another at 205 goes to
// 241. Locked objects stay put.
std::vector<ObjectPlacement> MoveStep(const KFGraphical& held, POINT position) {
    const RECT from = held.Bounds();
    std::vector<ObjectPlacement> placements;
    for (KFGraphical* object : SelectedGraphicals()) {
        if (IsLocked(*object)) continue;
        RECT bounds = object->Bounds();
        OffsetRect(&bounds, position.x - from.left, position.y - from.top);
        placements.push_back({object, bounds});
    }
    return placements;
}

std::vector<ObjectPlacement> DragStep(KFGraphical& object, const Drag& drag, POINT pointer) {
    const SIZE spacing = SnapSpacing(App().m_settings);
    if (drag.handle) return {{&object, ResizedBounds(object.Bounds(), *drag.handle, pointer, spacing)}};
    return MoveStep(object, SnapToGrid({pointer.x - drag.grabOffset.x, pointer.y - drag.grabOffset.y}, spacing));
}

void ApplyStep(const std::vector<ObjectPlacement>& placements) {
    const RECT changed = PlaceObjects(placements);
    if (!App().m_settings.outlineDrawing) return RedrawStageArea(changed);
    std::vector<RECT> outlines;
    for (const ObjectPlacement& placement : placements) outlines.push_back(placement.bounds);
    ShowOutlines(std::move(outlines));
}

}  // namespace

void HandleStageDrag(KFGraphical& object, POINT pointer, bool extend) {
    // Has an effect on the first report only, as the object is selected from then on. It must come
    // before BeginDrag, which reads the selection.
    SelectForDrag(object, extend);
    MarkPageDirty();
    if (g_gesture.drag) {
        ApplyStep(DragStep(object, *g_gesture.drag, pointer));
    } else {
        BeginDrag(object, pointer);
    }
}

bool EndStageDrag() {
    if (!g_gesture.drag) return false;
    g_gesture = {};
    // The reset dropped the list of outlines without erasing them, so the whole stage is
    // repainted.
    RedrawStage();
    return true;
}

void DragRubberBand(POINT pointer) {
    // The first report sets the anchor and leaves the band empty. A band that ends right there
    // encloses nothing and clears the selection.
    if (!g_gesture.bandAnchor) {
        g_gesture.bandAnchor = pointer;
        return;
    }
    g_gesture.band = RectSpanning(*g_gesture.bandAnchor, pointer);
    ShowOutlines({g_gesture.band});
}

bool EndRubberBand() {
    if (!g_gesture.bandAnchor) return false;
    // Erasing needs the outlines still held by the gesture, so it precedes the reset. The reset in
    // turn is complete before BandSelect changes the selection and notifies the palettes.
    ShowOutlines({});
    BandSelect(std::exchange(g_gesture, {}).band);
    return true;
}

int BandSelect(const RECT& band) {
    std::vector<KFObject*> enclosed;
    for (KFObject* object : CurrentGroup()->Descendants()) {
        const KFGraphical* graphical = object->AsGraphical();
        if (graphical && RectStrictlyInside(graphical->Bounds(), band)) enclosed.push_back(object);
    }
    SelectObjects(enclosed);
    return static_cast<int>(enclosed.size());
}

void CancelStageGesture() {
    g_gesture = {};
}

}  // namespace shell
