#include "platform/engine/stage/DisplayList.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine/objects/KFGraphical.h"
#include "platform/engine/stage/KFScrnmgr.h"
#include "platform/pluginmanager/Plugin.h"

namespace {

constexpr int kBackgroundLayer = -1;

// What the groups around an object do to it.
struct Surroundings {
    std::optional<RECT> clip;
    bool hidden = false;
};

// An object may be in several groups, and each of them counts.
Surroundings SurroundingsOf(const KFObject& object, bool running) {
    Surroundings around;
    std::vector<const KFObject*> pending;
    std::unordered_set<const KFObject*> seen;
    for (const KFObject* inner = &object;; inner = pending.back(), pending.pop_back()) {
        for (const KFGroup* parent : inner->ParentGroups()) {
            const KFGraphical* outer = parent->GroupObject() ? parent->GroupObject()->AsGraphical() : nullptr;
            if (!outer || !seen.insert(outer).second) continue;
            pending.push_back(outer);
            // While editing, each object is hidden and shown by itself.
            if (running && !outer->IsVisible()) around.hidden = true;
            if (!outer->HasState(object_state::kClipping)) continue;
            RECT clip = outer->Bounds();
            if (around.clip) IntersectRect(&clip, &clip, &*around.clip);
            around.clip = clip;
        }
        if (pending.empty()) return around;
    }
}

}  // namespace

std::vector<DisplayItem> BuildDisplayList(KFScrnmgr& screen, const RECT& area) {
    std::vector<DisplayItem> items;
    for (KFObject* member : screen.CurrentGroup()->Descendants()) {
        KFGraphical* object = member->AsGraphical();
        if (!object || !object->IsVisible()) continue;
        const Surroundings around = SurroundingsOf(*object, screen.IsRunMode());
        RECT shown = object->Bounds();
        if (around.clip) IntersectRect(&shown, &shown, &*around.clip);
        RECT overlap;
        if (around.hidden || !IntersectRect(&overlap, &shown, &area)) continue;
        const int layer = object->Type() == plugin::kBackground ? kBackgroundLayer : object->ZOrder();
        items.push_back({object, shown, around.clip.has_value(), layer});
    }
    std::ranges::stable_sort(items, {}, &DisplayItem::layer);
    return items;
}

KFGraphical* HitTest(KFScrnmgr& screen, POINT point) {
    KFGraphical* topmost = nullptr;
    KFGraphical* groupOrBackground = nullptr;
    for (const DisplayItem& item : BuildDisplayList(screen, {point.x, point.y, point.x + 1, point.y + 1})) {
        const bool givesWay = item.layer == kBackgroundLayer || item.object->HasState(object_state::kGroupObject);
        (givesWay ? groupOrBackground : topmost) = item.object;
    }
    return topmost ? topmost : groupOrBackground;
}
