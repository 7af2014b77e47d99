#include "editor/dbupdate/instances/OwnedObjects.h"

#include <string_view>

#include "platform/win/Text.h"

namespace {

constexpr FileProperty kSceneFiles[] = {{schema::kPalette, ".act"}, {schema::kSdt, ".sdt"}, {schema::kOidGot, ".got"}};
constexpr FileProperty kApplicationFiles[] = {
    {schema::kQueries, ".qrs"}, {schema::kPreferences, ".ini"}, {schema::kHtmlPage, ".htm"}};

}  // namespace

bool IsScene(DataInstance& instance) {
    return std::string_view(instance.GetClassName()) == schema::kSceneClass;
}

bool IsApplication(DataInstance& instance) {
    return std::string_view(instance.GetClassName()) == schema::kApplicationClass;
}

std::span<const FileProperty> FilePropertiesOf(DataInstance& owner) {
    if (IsScene(owner)) return kSceneFiles;
    if (IsApplication(owner)) return kApplicationFiles;
    return {};
}

SmartRef<PropertyInfo> OpenCollection(DataInstance& owner, const MemberProperty& property) {
    return owner.MakePropertyInfo(property.name, property.family, property.memberClass);
}

std::vector<SmartRef<DataInstance>> InstancesIn(const SmartRef<PropertyInfo>& collection) {
    const auto value = collection ? collection->GetValue() : nullptr;
    std::vector<SmartRef<DataInstance>> instances;
    for (const auto& member : value ? value->GetValueCollection() : nullptr) {
        if (auto instance = member->GetDataInstance()) instances.push_back(std::move(instance));
    }
    return instances;
}

SmartRef<DataInstance> ReferencedObject(DataInstance& owner, const char* property) {
    const auto reference = owner.GetPropertyInfo(property);
    return reference ? reference->GetDataInstance_of_Value() : nullptr;
}

bool SplitFileExtension(DataInstance& file, const char* ownerName, std::string* extension) {
    const std::string_view name = file.GetName();
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos || !win::EqualsNoCase(name.substr(0, dot), ownerName)) return false;
    if (extension) *extension = name.substr(dot);
    return true;
}

SmartRef<PropertyInfo> NamingPropertyOf(DataInstance& instance) {
    const auto cls = instance.GetCls();
    const char* name = cls ? cls->FindSuitableName() : nullptr;
    return name ? instance.GetPropertyInfo(name) : nullptr;
}
