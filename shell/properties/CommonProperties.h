// The properties that several objects have in common, for editors that change them all at once.
#pragma once

#include <cstdint>

#include "platform/engine/objects/KFProperty.h"

class RWOrdered;

namespace shell {

// An object plug-in type, or one of the three levels above the types.
using ObjectClass = std::uint16_t;
constexpr ObjectClass kNoObjectClass = 0;
constexpr ObjectClass kGizmoClass = 0x1FFD;
constexpr ObjectClass kGraphicalClass = 0x1FFE;
constexpr ObjectClass kAnyObjectClass = 0x1FFF;

// The lowest level to which all the objects belong.
ObjectClass CommonObjectClass(const RWOrdered& objects);

// The caller frees the list with DeleteLocalPropertyList. The flags tell where the objects differ.
KFPropertyList* CollectCommonProperties(const RWOrdered& objects);
void DeleteLocalPropertyList(KFPropertyList* list);

// The caller deletes the property. Null without objects; empty when they have no such common property.
KFProperty* CollectCommonPropertyValue(const RWOrdered& objects, std::uint32_t propertyId);

}  // namespace shell
