/*
 * Carries out the arranging commands on the selection, on a single object or on everything
 * authored. Moves are gathered into a list of placements and handed to PlaceObjects in one call,
 * stacking rewrites the z-order property, and hiding and locking go through the CDTObject record
 * of each object, so objects without a record are passed over. The helpers in the unnamed
 * namespace do the shared work; those that move, hide or lock mark the page dirty themselves,
 * while SetZOrder does it for the two stacking helpers.
 */
#include "shell/stage/Arrange.h"

#include <algorithm>

#include "shell/app/DTApp.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/PageObjects.h"
#include "shell/stage/Selection.h"
#include "shell/window/MainWindow.h"
#include "shell/window/StageSize.h"

namespace shell {
namespace {

// Objects, bounds and positions run in parallel, so index i must mean the same object in all
// three. Only the top left corner is computed elsewhere; shifting the whole rectangle keeps the
// size. An object spanning 10 to 60 that is given x = 30 is offset by 20 and spans 30 to 80.
void Align(AlignMode mode, const std::vector<KFGraphical*>& objects) {
    std::vector<RECT> bounds;
    for (const KFGraphical* object : objects) bounds.push_back(object->Bounds());
    std::optional<RECT> reference;
    // A context object that is null or not graphical leaves the reference empty.
    if (const KFGraphical* context = AsGraphical(GetContextObject())) reference = context->Bounds();

    const std::vector<POINT> positions = AlignedPositions(mode, bounds, reference, StageClientSize());
    std::vector<ObjectPlacement> placements;
    for (size_t i = 0; i < objects.size(); ++i) {
        OffsetRect(&bounds[i], positions[i].x - bounds[i].left, positions[i].y - bounds[i].top);
        placements.push_back({objects[i], bounds[i]});
    }
    PlaceObjects(std::move(placements));
    MarkPageDirty();
}

// Hands out consecutive values in the order of selecting: with 7 as the highest in use, three
// objects get 8, 9 and 10, and the last selected ends on top.
void SendToFront(const std::vector<KFGraphical*>& objects) {
    int z = GetHighestZ();
    for (KFGraphical* object : objects) object->SetInteger(prop::kZOrder, z++);
}

// Makes room at the bottom by raising the other objects by the number sent back, then fills the
// gap from 1. With two objects to send, one at 1 moves to 3 and one at 2 to 4, and the two take 1
// and 2. The selected objects are raised as well, but the second loop overwrites that.
void SendToBack(const std::vector<KFGraphical*>& objects) {
    for (KFObject* other : AllObjects()) {
        if (!other->IsGraphical() || IsBackground(*other)) continue;
        other->SetInteger(prop::kZOrder, other->GetInteger(prop::kZOrder) + std::ssize(objects));
    }
    int z = 1;
    for (KFGraphical* object : objects) object->SetInteger(prop::kZOrder, z++);
}

std::vector<CDTObject*> RecordsOf(const std::vector<KFObject*>& objects) {
    std::vector<CDTObject*> records;
    for (const KFObject* object : objects) {
        if (CDTObject* record = RecordOf(object)) records.push_back(record);
    }
    return records;
}

// The selection is cleared last because it supplies the records. Clearing it also repaints the
// area the selected objects covered, so the single SetHidden calls need not redraw.
void SetSelectionHidden(bool hidden) {
    for (CDTObject* record : RecordsOf(SelectedObjects())) {
        if (!IsBackground(*record->Object())) record->SetHidden(hidden, /*redraw=*/false);
    }
    MarkPageDirty();
    SelectNone(/*notify=*/true);
}

void SetLocked(const std::vector<KFObject*>& objects, bool locked) {
    for (CDTObject* record : RecordsOf(objects)) record->SetLocked(locked);
    MarkPageDirty();
}

}  // namespace

void NudgeSelection(int dx, int dy) {
    if (!RequireSelection()) return;
    std::vector<ObjectPlacement> placements;
    for (KFGraphical* object : SelectedGraphicals()) {
        RECT bounds = object->Bounds();
        OffsetRect(&bounds, dx, dy);
        placements.push_back({object, bounds});
    }
    RedrawStageArea(PlaceObjects(std::move(placements)));
    MarkPageDirty();
}

void AlignObjects(AlignMode mode) {
    Align(mode, SelectedGraphicals());
    RedrawStage();
}

// Neither this nor Align asks for a repaint, unlike AlignObjects; the caller sees to it.
void CenterHorizontallyOnScene(KFGraphical& object) {
    Align(AlignMode::CenterHorizontallyOnScene, {&object});
}

void CenterVerticallyOnScene(KFGraphical& object) {
    Align(AlignMode::CenterVerticallyOnScene, {&object});
}

// The search starts from 0, so a page without objects answers 1.
int GetHighestZ() {
    int highest = 0;
    for (const KFObject* object : CurrentGroup()->Descendants()) {
        highest = std::max(highest, static_cast<int>(object->GetInteger(prop::kZOrder)));
    }
    return highest + 1;
}

void SetZOrder(bool toFront) {
    if (!RequireSelection()) return;
    toFront ? SendToFront(SelectedGraphicals()) : SendToBack(SelectedGraphicals());
    RedrawStage();
    MarkPageDirty();
}

void HideSelection() {
    SetSelectionHidden(true);
}

void ShowSelection() {
    SetSelectionHidden(false);
}

void UnhideAll() {
    for (CDTObject* record : RecordsOf(AuthoredObjects())) record->SetHidden(false, /*redraw=*/false);
    MarkPageDirty();
    RedrawStage();
}

void LockSelection() {
    if (RequireSelection()) SetLocked(SelectedObjects(), true);
}

void UnlockSelection() {
    if (RequireSelection()) SetLocked(SelectedObjects(), false);
}

void UnlockAll() {
    SetLocked(AuthoredObjects(), false);
}

void ToggleHideEdges() {
    App().m_bHideEdges = !App().m_bHideEdges;
    RedrawStage();
}

// Counts the records whose flag equals the argument. In a mixed selection both true and false are
// answered with true; with nothing selected, neither is.
bool AnySelectedLocked(bool locked) {
    return std::ranges::count(RecordsOf(SelectedObjects()), locked, &CDTObject::IsLocked) > 0;
}

bool AnySelectedHidden(bool hidden) {
    return std::ranges::count(RecordsOf(SelectedObjects()), hidden, &CDTObject::IsHidden) > 0;
}

}  // namespace shell
