/*
 * Sends the engine's mouse events to selecting, dragging, the popup menu and the cursor while the
 * page is being edited. The hook filters the events, and HandleMouse first lets a click finish a
 * drag or band that is under way; such a click goes no further and does not count as a click on
 * the object. Other events go by whether the object is fixed or movable.
 */
#include "shell/app/DTApp.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/PageObjects.h"
#include "shell/palettes/PopupMenu.h"
#include "shell/stage/Grapple.h"
#include "shell/stage/Selection.h"
#include "shell/stage/StageDrag.h"
#include "shell/stage/StageHooks.h"

namespace shell {
namespace {

POINT PointOf(const KFMouseEvent& event) {
    return {event.x, event.y};
}

bool ExtendsSelection(const KFMouseEvent& event) {
    return (event.keys & (MK_SHIFT | MK_CONTROL)) != 0;
}

void SetArrowCursor() {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

void Click(KFGraphical& object, bool extend) {
    // Read before the selection changes: once ToggleSelection has added a second object, there is
    // no single one to ask for.
    KFObject* single = GetSingleSelection();
    if (!extend) {
        // A plain click on a member of a multiple selection keeps the selection, a click on the
        // only selected object deselects it, and a click on another object selects that one alone.
        if (!IsInMultipleSelection(&object)) shell::SelectObject(&object, /*select=*/single != &object);
    } else if (single != &object) {
        ToggleSelection(&object, /*notify=*/true);
        // It loses its handles.
        RedrawObject(single);
    }
}

void RightClick(KFGraphical& object, POINT point) {
    SetContextObject(&object);
    // An object that is already selected keeps the selection as it is, so that the group menu can
    // come up for several objects.
    if (!IsSelected(&object)) shell::SelectObject(&object, /*select=*/true);
    const CDTApp& app = App();
    const char* menu = IsMultipleSelection() ? "GROUPPOPUP" : "OBJECTPOPUP";
    ShowPopupMenu(app.m_hInstance, app.m_hStageWnd, app.m_hMainWnd, menu, point);
}

void Hover(const KFGraphical& object, POINT point) {
    // SetGrappleCursor stands last because it sets the cursor itself when it finds a handle; the
    // arrow is for the cases in which one of the conditions fails.
    if (!object.IsResizable() || !GetSingleSelection() || !SetGrappleCursor(object.Bounds(), point)) SetArrowCursor();
}

// The background and locked objects cannot be picked up.
void HandleFixedObject(const KFMouseEvent& event) {
    if (event.code == MouseCode::Click) SelectNone(/*notify=*/true);
    if (event.code == MouseCode::Drag) DragRubberBand(PointOf(event));
}

void HandleMovableObject(KFGraphical& object, const KFMouseEvent& event) {
    if (event.code == MouseCode::Click) Click(object, ExtendsSelection(event));
    if (event.code == MouseCode::Drag) HandleStageDrag(object, PointOf(event), ExtendsSelection(event));
    if (event.code == MouseCode::Hover) Hover(object, PointOf(event));
    if (event.code == MouseCode::Leave) SetArrowCursor();
}

void HandleMouse(KFGraphical& object, const KFMouseEvent& event) {
    // The engine reports the end of a drag as a click.
    if (event.code == MouseCode::Click && (EndStageDrag() || EndRubberBand())) return;
    // Tested before the fixed objects are sorted out, so the background and locked objects get a
    // menu too.
    if (event.code == MouseCode::RightClick) {
        RightClick(object, PointOf(event));
    } else if (IsBackground(object) || IsLocked(object)) {
        HandleFixedObject(event);
    } else {
        HandleMovableObject(object, event);
    }
}

}  // namespace

int StageMouseHook(void* /*argument*/, KFObject* object, const KFMouseEvent* event) {
    if (!RecordOf(object) || App().m_bRunning) return kHookContinue;
    KFGraphical* graphical = object->AsGraphical();
    if (graphical && event->eventClass == kMouseEventClass) HandleMouse(*graphical, *event);
    // Also answered for events that nothing here acted on, such as those of another class or on an
    // object that is not graphical.
    return kHookHandled;
}

}  // namespace shell
