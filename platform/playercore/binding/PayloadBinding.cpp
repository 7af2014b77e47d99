#include "platform/playercore/binding/PayloadBinding.h"

#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/binding/BoundValues.h"
#include "platform/playercore/binding/StageObjects.h"

namespace core {
namespace {

Source SourceOf(ClassData& cls) {
    return {cls.GetFamilyName(), cls.GetName()};
}

std::optional<Source> SourceOf(DataInstance& instance) {
    const char* oid = instance.GetOID();
    if (!oid) return std::nullopt;
    return Source{instance.GetFamilyName(), instance.GetClassName(), oid};
}

std::optional<Binding> InstanceAnchor(DataInstance& instance) {
    const std::optional<Source> source = SourceOf(instance);
    return source ? std::optional(Binding{.source = *source}) : std::nullopt;
}

std::optional<Binding> QueryAnchor(unsigned queryId) {
    CProject* project = GetQuildoc()->GetActiveProject();
    const QueryDefinition* query = project ? project->GetQueryManager()->GetQuery(queryId) : nullptr;
    if (!query) return std::nullopt;
    return Binding{.type = kSerializeQueryAnchor,
                   .source = {.family = query->familyName, .className = query->className, .query = query->name}};
}

// The inspector that the drag began in may be that of the anchor or of one of its placeholders.
const CVAROObj* AnchorForLinking(DWORD inspectedId, const char* property) {
    const CVAROObj* anchor = GetStageObjects().RecordOf(inspectedId);
    if (anchor && !anchor->GetBinding().IsAnchor()) anchor = anchor->GetParentAnchor();
    const SmartRef<ClassData> cls = anchor ? anchor->GetClassData() : nullptr;
    if (!cls) return nullptr;
    const auto properties = cls->GetProperties(/*inherited=*/true, kAllProperties);
    return properties && properties->IndexOf(property) >= 0 ? anchor : nullptr;
}

std::optional<Binding> PropertyBinding(PropertyInfo& property, DWORD inspectedId) {
    // A binding cannot name a position in a collection, but it can name the instance that stands there.
    if (property.isSetMember()) {
        if (const SmartRef<DataInstance> member = property.GetDataInstance_of_Value()) return InstanceAnchor(*member);
        const SmartRef<PropertyInfo> collection = property.GetSetProperty();
        return collection ? PropertyBinding(*collection, inspectedId) : std::nullopt;
    }
    if (const SmartRef<DataInstance> owner = property.GetDataInstance_of_owner()) {
        const std::optional<Source> source = SourceOf(*owner);
        return source ? std::optional(PlaceholderBinding(*source, property.GetName(), 0)) : std::nullopt;
    }
    if (const CVAROObj* anchor = AnchorForLinking(inspectedId, property.GetName())) {
        return PlaceholderBinding(anchor->GetBinding().source, property.GetName(), anchor->GetObjectId());
    }
    return PlaceholderBinding({property.GetFamilyName(), property.GetClassName()}, property.GetName(), 0);
}

std::optional<Binding> BindingOfItem(const DragPayload& payload, const DragPayloadItem& item) {
    // A query's item refers to the class that it belongs to.
    if (payload.objectKind == static_cast<int>(ObjectKind::Query)) {
        return QueryAnchor(static_cast<unsigned>(item.listItemData));
    }
    const ODBBaseClassPtr dragged(item.draggedObject);
    if (const auto instance = dragged.As<DataInstance>()) return InstanceAnchor(*instance);
    if (const auto cls = dragged.As<ClassData>()) return Binding{.source = SourceOf(*cls)};
    if (const auto property = dragged.As<PropertyInfo>()) return PropertyBinding(*property, payload.sceneObjectId);
    return std::nullopt;
}

bool IsInBoundDatabase(const Source& source) {
    const SmartRef<ClassData> cls = ClassOf(BoundDatabase(), source);
    return cls && (source.oid.empty() || cls->GetOneInstance(source.oid.c_str()));
}

}  // namespace

std::optional<Binding> BindingOfPayload(const DragPayload& payload) {
    if (payload.itemCount < 1 || !payload.items) return std::nullopt;
    const std::optional<Binding> binding = BindingOfItem(payload, payload.items[0]);
    return binding && IsInBoundDatabase(binding->source) ? binding : std::nullopt;
}

Binding PlaceholderBinding(const Source& source, const std::string& property, DWORD anchorId) {
    Binding binding{.type = kSerializePlaceholder, .source = source, .property = property, .anchorId = anchorId};
    if (const CDefaultProperty* defaults = DefaultsOf(binding)) {
        if (defaults->storage != kStorageUnset) binding.storage = defaults->storage;
        binding.preCache = defaults->preCache;
    }
    return binding;
}

const CDefaultProperty* DefaultsOf(const Binding& binding) {
    const Source& source = binding.source;
    return FindDefaultProperty(GetDefaultProperties(source.family.c_str(), source.className.c_str()), binding.property);
}

}  // namespace core
