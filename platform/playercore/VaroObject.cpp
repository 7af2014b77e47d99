/*
 * Answers the editor's questions about a bound object. Facts about the object itself come from its
 * own binding, while the ties between anchors and placeholders are looked up in the shared stage
 * objects at each call, so no record points to another.
 */
#include "platform/playercore/VaroObject.h"

#include "platform/playercore/binding/BoundValues.h"
#include "platform/playercore/binding/StageObjects.h"

std::string CVAROObj::GetOID() const {
    // A placeholder tied to an anchor repeats the anchor's oid in its source, but reports none
    // here.
    return m_binding.anchorId == 0 ? m_binding.source.oid : "";
}

int CVAROObj::GetStorage(int selector) const {
    return selector == kPreCacheSelector ? int{m_binding.preCache} : int{m_binding.storage};
}

SmartRef<ClassData> CVAROObj::GetClassData() const {
    return core::ClassOf(core::BoundDatabase(), m_binding.source);
}

const CAnchor* CVAROObj::GetParentAnchor() const {
    return core::GetStageObjects().AnchorOf(*this);
}

void CAnchor::GetLinkedObjects(std::vector<std::string>& names) const {
    const core::StageObjects& objects = core::GetStageObjects();
    for (const CVAROObj* placeholder : objects.PlaceholdersOf(*this)) {
        if (!placeholder->GetBinding().isDisplayChild) names.push_back(objects.NameOf(placeholder->GetObjectId()));
    }
}

std::vector<CAnchor::ObjectMap> CAnchor::GetGroupedObjList() const {
    ObjectMap children;
    for (const CVAROObj* placeholder : core::GetStageObjects().PlaceholdersOf(*this)) {
        if (placeholder->GetBinding().isDisplayChild) children[placeholder->GetObjectId()] = placeholder;
    }
    // The list holds one map even when that map is empty.
    return {children};
}
