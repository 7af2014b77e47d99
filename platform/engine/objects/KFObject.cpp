// An object's properties, behaviours and place among the groups.
#include "platform/engine/objects/KFObject.h"

#include <algorithm>

#include "platform/engine/files/GOTManager.h"
#include "platform/engine/objects/Categories.h"
#include "platform/engine/stage/KFScrnmgr.h"

namespace {

using namespace property_flag;

constexpr char kHelpFile[] = "ZTKV7EDT.HLP";
// Room for all classes of an object at once. Growing class by class leaves holes that slow the heap down on large
// pages.
constexpr size_t kUsualPropertyCount = 22;

constexpr KFPropertyDefinition kObjectProperties[] = {
    {prop::kName, PropertyType::Text, category::kId, "Name", kHiddenWhenMerged | kReadOnlyAtRunTime},
    {prop::kObjectId, PropertyType::Integer, category::kId, "Object ID", kReadOnly | kHiddenWhenMerged, 0, 0,
     UINT32_MAX},
    {prop::kPluginType, PropertyType::Integer, category::kId, "Plugin Type", kReadOnly | kHidden, 0, 0, UINT16_MAX},
    {prop::kContentTable, PropertyType::Text, category::kContent, "Content Table", kHidden},
    {prop::kContentId, PropertyType::Content, category::kContent, "Content ID", kHidden},
    {prop::kBinding, PropertyType::Text, category::kGeneral, "Binding", kHidden},
};

// The low bytes of a number come first, so its address serves for every width.
void* AddressOf(PropertyValue& value) {
    if (auto* text = std::get_if<std::string>(&value)) return text->data();
    if (auto* font = std::get_if<FontValue>(&value)) return &font->font;
    return &std::get<int64_t>(value);
}

}  // namespace

KFObject::KFObject(KFScrnmgr& screen, uint16_t type) : m_screen(screen), m_type(type) {
    m_slots.reserve(kUsualPropertyCount);
    DefineProperties(kObjectProperties);
    FindSlot(prop::kPluginType)->value = int64_t{type};
}

KFObject::~KFObject() {
    m_behaviors.clearAndDestroy();
}

void KFObject::DefineProperties(std::span<const KFPropertyDefinition> definitions) {
    for (const KFPropertyDefinition& definition : definitions) {
        m_slots.push_back({definition.id, &definition, definition.InitialValue()});
    }
}

const KFObject::Slot* KFObject::FindSlot(PropertyId id) const {
    const auto found = std::ranges::find(m_slots, id, &Slot::id);
    return found == m_slots.end() ? nullptr : &*found;
}

bool KFObject::Accepts(const Slot& slot, const PropertyValue& value) {
    const auto* table = slot.id == prop::kContentTable ? std::get_if<std::string>(&value) : nullptr;
    return slot.definition->Accepts(value) && (!table || table->empty() || IsContentTablePath(*table));
}

int64_t KFObject::GetInteger(PropertyId id) const {
    const Slot* slot = FindSlot(id);
    const auto* number = slot ? std::get_if<int64_t>(&slot->value) : nullptr;
    return number ? *number : 0;
}

const std::string& KFObject::GetText(PropertyId id) const {
    static const std::string none;
    const Slot* slot = FindSlot(id);
    const auto* text = slot ? std::get_if<std::string>(&slot->value) : nullptr;
    return text ? *text : none;
}

LOGFONTA KFObject::GetFont(PropertyId id) const {
    const Slot* slot = FindSlot(id);
    const auto* font = slot ? std::get_if<FontValue>(&slot->value) : nullptr;
    return font ? font->font : LOGFONTA{};
}

bool KFObject::SetValue(PropertyId id, const PropertyValue& value) {
    Slot* slot = FindSlot(id);
    if (!slot || id == prop::kPluginType || !Accepts(*slot, value)) return false;
    const bool changed = slot->value != value;
    slot->value = value;
    if (slot->definition->type == PropertyType::Content && GetInteger(id) != 0) EnsureContentTable();
    OnPropertyStored(id);
    if (changed) NotifyPropertyChanged(*slot);
    return true;
}

void KFObject::NotifyPropertyChanged(const Slot& slot) {
    // From copies, since a hook may set the property again or add a hook.
    for (const PropertyHook& hook : std::vector(m_propertyHooks)) {
        if (!(hook.mask & property_event::kChanged) || (hook.id != 0 && hook.id != slot.id)) continue;
        PropertyValue value = slot.value;
        hook.function(this, slot.id, AddressOf(value), property_event::kChanged);
    }
}

std::optional<KFProperty> KFObject::GetProperty(PropertyId id) const {
    const Slot* slot = FindSlot(id);
    if (!slot) return std::nullopt;
    const KFPropertyDefinition& definition = *slot->definition;
    return KFProperty{.id = id,
                      .type = definition.type,
                      .flags = definition.flags,
                      .category = definition.category,
                      .name = definition.name,
                      .helpFile = kHelpFile,
                      .value = slot->value,
                      .choices = {definition.choices.begin(), definition.choices.end()}};
}

KFPropertyList KFObject::EnumerateProperties() const {
    KFPropertyList list;
    AppendProperties(list, kObjectProperties);
    return list;
}

void KFObject::AppendProperties(KFPropertyList& list, std::span<const KFPropertyDefinition> definitions) const {
    for (const KFPropertyDefinition& definition : definitions) list.push_back(GetProperty(definition.id).value());
}

bool KFObject::AddBehavior(const KFBehavior& behavior) {
    if (behavior.parameters.size() > KFBehavior::kMaxParameterLength) return false;
    m_behaviors.insert(KFBehavior::MessageKey(behavior.messageType, behavior.messageId), new KFBehavior(behavior));
    if (m_listed) m_screen.NotifyBehaviorChange(this, behavior_event::kAdded);
    return true;
}

void KFObject::RemoveAllBehavior() {
    if (m_behaviors.begin() == m_behaviors.end()) return;
    m_behaviors.clearAndDestroy();
    if (m_listed) m_screen.NotifyBehaviorChange(this, behavior_event::kRemoved);
}

std::vector<KFBehavior*> KFObject::Behaviors() const {
    std::vector<KFBehavior*> behaviors;
    for (const RWSlist& list : m_behaviors) {
        for (RWCollectable* item : list) behaviors.push_back(static_cast<KFBehavior*>(item));
    }
    return behaviors;
}

void KFObject::Remove() {
    const KFGroup* group = AssociatedGroup();
    const std::vector<KFObject*> members = group ? group->Members() : std::vector<KFObject*>();
    LeaveGroups();
    for (KFObject* member : members) {
        if (member->m_parents.empty()) m_screen.CurrentGroup()->AddObjectToGroup(member);
    }
}

void KFObject::LeaveGroups() {
    if (KFGroup* group = AssociatedGroup()) group->Empty(/*destroy=*/false);
    while (!m_parents.empty()) m_parents.back()->RemoveObjectFromGroup(this);
}
