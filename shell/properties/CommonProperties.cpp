/*
 * Merges the properties of several objects into one list. CommonObjectClass climbs from the first
 * object's type until the level fits every object, and PropertiesAtLevel takes the first object's
 * properties as that level declares them. MergeFlags then checks each one against all the objects
 * and adds flags where it is hidden, read-only or different. The values are thus the first
 * object's, and the flags tell how far they hold for the others.
 */
#include "shell/properties/CommonProperties.h"

#include <algorithm>

#include "platform/collections/RWOrdered.h"
#include "platform/engine/objects/PLWGizmo.h"

namespace shell {
namespace {

// The plug-in types that derive directly from each level. All others derive from the plain object.
constexpr ObjectClass kGraphicalTypes[] = {0x1001, 0x1003, 0x1004, 0x1015, 0x1016};
constexpr ObjectClass kGizmoTypes[] = {0x1002, 0x1005, 0x1007, 0x1008, 0x1009, 0x100B, 0x100D, 0x1010,
                                       0x1011, 0x1012, 0x1013, 0x1014, 0x1017, 0x1018, 0x1019, 0x101A};

const KFObject& AsObject(const RWCollectable* item) {
    return *static_cast<const KFObject*>(item);
}

// One step up: 0x1002 leads to kGizmoClass, then kGraphicalClass, then kAnyObjectClass, while
// 0x1001 goes straight to kGraphicalClass.
ObjectClass ParentOf(ObjectClass level) {
    if (level == kGizmoClass || std::ranges::count(kGraphicalTypes, level) > 0) return kGraphicalClass;
    return std::ranges::count(kGizmoTypes, level) > 0 ? kGizmoClass : kAnyObjectClass;
}

bool BelongsTo(const KFObject& object, ObjectClass level) {
    switch (level) {
        case kGizmoClass:
            return object.HasProperty(prop::kGizmoBorder);
        case kGraphicalClass:
            return object.IsGraphical();
        case kAnyObjectClass:
            // Accepts every object, which guarantees that the climb in CommonObjectClass ends.
            return true;
        default:
            return object.Type() == level;
    }
}

// A plug-in whose object is not of the class that its type promises gets the next level up.
KFPropertyList PropertiesAtLevel(const KFObject& object, ObjectClass level) {
    switch (level) {
        case kGizmoClass:
            // The qualified call below bypasses virtual dispatch; a plain one would bring in
            // properties of the object's own type that the others may lack.
            if (const auto* gizmo = dynamic_cast<const PLWGizmo*>(&object))
                return gizmo->PLWGizmo::EnumerateProperties();
            [[fallthrough]];
        case kGraphicalClass:
            if (const auto* graphical = dynamic_cast<const KFGraphical*>(&object)) {
                return graphical->KFGraphical::EnumerateProperties();
            }
            [[fallthrough]];
        case kAnyObjectClass:
            return object.KFObject::EnumerateProperties();
        default:
            return object.EnumerateProperties();
    }
}

// The flags that `common` gains because of this object.
std::uint16_t FlagsFrom(const KFObject& object, const KFProperty& common) {
    using namespace property_flag;
    if (common.flags & kHiddenWhenMerged) return kHidden;
    const std::optional<KFProperty> own = object.GetProperty(common.id);
    // One object that lacks the property, has it with another type or hides it is enough to hide
    // it for all.
    if (!own || own->type != common.type || (own->flags & kHidden)) return kHidden;
    if (object.GetPropertyState(common.id).value_or(KFPropertyState{}).state != 0) return kHidden;
    // An object's own kReadOnly and kDiffers carry over, so one read-only object makes the merged
    // property read-only.
    return (own->flags & (kDiffers | kReadOnly)) | (common.HasSameValue(*own) ? 0 : kDiffers);
}

void MergeFlags(KFProperty& common, const RWOrdered& objects) {
    for (const RWCollectable* item : objects) common.flags |= FlagsFrom(AsObject(item), common);
}

KFPropertyList UnmergedProperties(const RWOrdered& objects) {
    if (objects.isEmpty()) return {};
    return PropertiesAtLevel(AsObject(objects.first()), CommonObjectClass(objects));
}

}  // namespace

// The level only rises, and earlier objects are not tested again, so each level has to include
// those below it. Without objects the result is kNoObjectClass.
ObjectClass CommonObjectClass(const RWOrdered& objects) {
    ObjectClass level = kNoObjectClass;
    for (const RWCollectable* item : objects) {
        if (level == kNoObjectClass) level = AsObject(item).Type();
        while (!BelongsTo(AsObject(item), level)) level = ParentOf(level);
    }
    return level;
}

KFPropertyList* CollectCommonProperties(const RWOrdered& objects) {
    KFPropertyList properties = UnmergedProperties(objects);
    // A single object is not merged, so a property with kHiddenWhenMerged does not become hidden
    // in its list.
    if (objects.entries() > 1) {
        for (KFProperty& property : properties) MergeFlags(property, objects);
    }
    return new KFPropertyList(std::move(properties));
}

void DeleteLocalPropertyList(KFPropertyList* list) {
    delete list;
}

KFProperty* CollectCommonPropertyValue(const RWOrdered& objects, std::uint32_t propertyId) {
    if (objects.isEmpty()) return nullptr;
    KFPropertyList properties = UnmergedProperties(objects);
    const auto found = std::ranges::find(properties, propertyId, &KFProperty::id);
    if (found == properties.end()) return new KFProperty;
    MergeFlags(*found, objects);
    return new KFProperty(std::move(*found));
}

}  // namespace shell
