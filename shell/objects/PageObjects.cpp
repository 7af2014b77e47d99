/*
 * Lists the page's objects, answers small questions about them and changes their geometry through
 * integer properties. The lists start from the screen's own object list and are empty while there
 * is no screen. PlaceObjects handles a batch: it uses the two setters for each object and gathers
 * what was covered before and after, leaving the painting to its caller.
 */
#include "shell/objects/PageObjects.h"

#include <algorithm>
#include <functional>

#include "shell/app/DTApp.h"
#include "shell/objects/DTObject.h"

namespace shell {
namespace {

// Sort key for PlaceObjects. An outer group counts the members of the groups inside it too, so in
// descending order it comes before them.
size_t DescendantCount(const ObjectPlacement& placement) {
    const KFGroup* members = placement.object->AssociatedGroup();
    return members ? members->Descendants().size() : 0;
}

// Adds the object's bounds and, since they may move with it or be clipped by it, those of its members.
void IncludeFootprint(RECT& area, KFGraphical& object) {
    // UnionRect ignores an empty rectangle, so an area that starts as all zeros does not drag in
    // the stage's corner: {0,0,0,0} joined with {10,20,30,40} gives {10,20,30,40}.
    const auto include = [&area](const RECT& bounds) { UnionRect(&area, &area, &bounds); };
    include(object.Bounds());
    if (!object.AssociatedGroup()) return;
    for (KFObject* member : object.AssociatedGroup()->Descendants()) {
        if (const KFGraphical* graphical = member->AsGraphical()) include(graphical->Bounds());
    }
}

}  // namespace

std::vector<KFObject*> AllObjects() {
    const KFScrnmgr* screen = Screen();
    if (!screen) return {};
    return {screen->ObjectList().begin(), screen->ObjectList().end()};
}

std::vector<KFObject*> AuthoredObjects() {
    std::vector<KFObject*> objects = AllObjects();
    std::erase_if(objects, [](const KFObject* object) { return IsInternal(*object); });
    return objects;
}

bool IsInternal(const KFObject& object) {
    return object.HasState(object_state::kInternal);
}

bool IsBackground(const KFObject& object) {
    return object.Type() == plugin::kBackground;
}

bool IsLocked(const KFObject& object) {
    const CDTObject* record = RecordOf(&object);
    return record && record->IsLocked();
}

KFGraphical* AsGraphical(KFObject* object) {
    return object ? object->AsGraphical() : nullptr;
}

void SetObjectSize(KFObject& object, int width, int height) {
    const int64_t keepsAspectRatio = object.GetInteger(prop::kKeepAspectRatio);
    // With the ratio kept, setting the height could alter the width just set. The former value is
    // put back at the end.
    object.SetInteger(prop::kKeepAspectRatio, 0);
    object.SetInteger(prop::kWidth, width);
    object.SetInteger(prop::kHeight, height);
    object.SetInteger(prop::kKeepAspectRatio, keepsAspectRatio);
}

void MoveObjectTo(KFObject& object, int x, int y) {
    object.SetInteger(prop::kX, x);
    object.SetInteger(prop::kY, y);
}

RECT PlaceObjects(std::vector<ObjectPlacement> placements) {
    // A sticky group carries its members along, so it goes before them: else they would move twice.
    std::ranges::stable_sort(placements, std::greater{}, DescendantCount);
    RECT area{};
    for (const auto& [object, bounds] : placements) {
        // Taken before the change and again after it, so that a move from x 0 to x 50 covers both
        // the place left and the place taken.
        IncludeFootprint(area, *object);
        const int width = bounds.right - bounds.left;
        const int height = bounds.bottom - bounds.top;
        if (width != object->Width() || height != object->Height()) SetObjectSize(*object, width, height);
        MoveObjectTo(*object, bounds.left, bounds.top);
        IncludeFootprint(area, *object);
    }
    return area;
}

void RedrawObject(KFObject* object) {
    if (KFGraphical* graphical = AsGraphical(object)) graphical->Draw();
}

}  // namespace shell
