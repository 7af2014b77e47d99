/*
 * Answers questions about objects of the active scene by their id: whether one is bound to the
 * database, which anchor it lies in, which class or instance it stands for and what an inspector's
 * title says of it. Nothing is kept between calls, so the answers follow the scene that is active
 * at the moment. Without one the lookups give null, false or 0.
 */
#include "editor/inspector/SceneItems.h"

#include <algorithm>
#include <set>

#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/inspector/InspectorIds.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

const CVAROObj* FindBoundObject(DWORD id) {
    const CScene* scene = GetQuildoc()->GetActiveScene();
    return scene ? scene->GetVaroObject(id) : nullptr;
}

// These give the format of the title, or 0.
UINT PlaceholderTitleOf(const CVAROObj& placeholder) {
    // An instance of its own decides first, then membership in one of the anchor's groups, and
    // last the kind of the anchor.
    if (!placeholder.GetOID().empty()) return IDS_INSTANCE_PLACEHOLDER_TITLE;
    const CAnchor* anchor = placeholder.GetParentAnchor();
    if (!anchor) return 0;
    const auto holdsIt = [&](const CAnchor::ObjectMap& group) { return group.contains(placeholder.GetObjectId()); };
    if (std::ranges::any_of(anchor->GetGroupedObjList(), holdsIt)) return IDS_DISPLAY_PROPERTY_TITLE;
    return anchor->GetSerializeType() == kSerializeQueryAnchor ? IDS_QUERY_LINK_TITLE : IDS_CLASS_LINK_TITLE;
}

UINT TitleOf(const CVAROObj& object) {
    switch (object.GetSerializeType()) {
        case kSerializeAnchor:
            return object.GetOID().empty() ? IDS_CLASS_ANCHOR_TITLE : IDS_INSTANCE_ANCHOR_TITLE;
        case kSerializeQueryAnchor:
            return IDS_QUERY_ANCHOR_TITLE;
        case kSerializePlaceholder:
            return PlaceholderTitleOf(object);
    }
    return 0;
}

}  // namespace

bool IsBoundToDatabase(DWORD id) {
    return FindBoundObject(id) != nullptr;
}

DWORD FindAnchorId(DWORD id) {
    const CScene* scene = GetQuildoc()->GetActiveScene();
    std::set<DWORD> visited;
    // The set ends the walk if the parents form a ring, since insert gives false for an id seen
    // before. From 12 with parent 7, an anchor, the result is 7.
    for (; scene && id != 0 && visited.insert(id).second; id = scene->GetParentId(id)) {
        if (scene->GetAnchor(id)) return id;
    }
    return 0;
}

ODBBaseClassPtr DatabaseObjectOf(DWORD id) {
    const CVAROObj* object = FindBoundObject(id);
    if (!object) return nullptr;
    const DBThreadBlock block;
    const SmartRef<ClassData> cls = object->GetClassData();
    const std::string oid = object->GetOID();
    // Without an instance id the class itself is the answer, and a null class gives null.
    if (!cls || oid.empty()) return cls;
    return cls->GetOneInstance(oid.c_str());
}

CString MakeInspectorCaption(const ODBBaseClassPtr& object, const SelectionList& selection) {
    if (selection.IsMultiple()) return LoadText(IDS_MULTIPLE_SELECTION);
    const DWORD id = selection.GetFirst();
    const CVAROObj* bound = FindBoundObject(id);
    const UINT format = bound ? TitleOf(*bound) : 0;
    // Both an unbound object and a type without a title end here, with an empty caption.
    if (format == 0) return {};
    return FormatText(format, GetQuildoc()->GetAppProp()->GetObjectName(id), NameOf(object));
}
