#include "platform/engine/objects/KFObjlist.h"

#include <algorithm>

#include "platform/engine/objects/KFObject.h"
#include "platform/win/Text.h"

KFObject* KFObjlist::GetObjectA(uint32_t id) const {
    const auto found = std::ranges::find(m_objects, id, &KFObject::Id);
    return found == m_objects.end() ? nullptr : *found;
}

KFObject* KFObjlist::FindByName(std::string_view name) const {
    const auto found = std::ranges::find_if(
        m_objects, [&](const KFObject* object) { return win::EqualsNoCase(object->Name(), name); });
    return found == m_objects.end() ? nullptr : *found;
}
