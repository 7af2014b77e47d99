#include "editor/dbupdate/instances/OwnedObjectCopies.h"

#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

// The cache itself holds the open scene's files, under the very names that a copy would use. Empty on failure.
std::string MakeFreshCacheFolder() {
    const std::string cache = GetQuildoc()->GetVaroCache();
    DWORD error = ERROR_PATH_NOT_FOUND;
    for (unsigned number = 1; !cache.empty(); ++number) {
        const std::string folder = win::JoinPath(cache, win::Format("copy%u", number));
        if (::CreateDirectory(folder.c_str(), nullptr)) return folder;
        error = ::GetLastError();
        if (error != ERROR_ALREADY_EXISTS) break;
    }
    HLI_SetErrorInfo(ErrorInfo("The local cache cannot be written. " + win::SystemErrorText(error)));
    return {};
}

SmartRef<DataInstance> CopyMember(DataInstance& member, DataInstance& source, DataInstance& target) {
    if (!member.IsMultimedia()) {
        const auto copy = member.Clone(nullptr);
        return copy && copy->Add() == 0 ? copy : nullptr;
    }
    std::string extension;
    const bool owned = SplitFileExtension(member, source.GetName(), &extension);
    return CopyMMFileObject(member, owned ? target.GetName() + extension : member.GetName());
}

}  // namespace

bool SetStringPropertyByName(DataInstance& instance, const char* property, const char* text) {
    const auto found = instance.GetPropertyInfo(property);
    return !found || found->SetValueAsString(text);
}

bool SetReferencePropertyByName(DataInstance& instance, const char* property,
                                const SmartRef<DataInstance>& referenced) {
    const auto found = instance.GetPropertyInfo(property);
    return !found || found->SetValueAsReference(referenced);
}

bool SetInstanceName(DataInstance& instance, const char* name) {
    const auto naming = name && *name ? NamingPropertyOf(instance) : nullptr;
    return !naming || naming->SetValueAsString(name);
}

SmartRef<DataInstance> CopyMMFileObject(DataInstance& file, const std::string& name) {
    const auto cls = file.GetCls();
    const std::string folder = cls ? MakeFreshCacheFolder() : std::string();
    if (folder.empty()) return nullptr;
    const win::ScopeExit removeFolder([&] { win::RemoveFolder(folder); });

    const std::string path = win::JoinPath(folder, win::SafeFileName(file.GetName()));
    const auto copy = file.GetMMContentToFile(path.c_str()) ? cls->NewMMDataInstance(path.c_str()) : nullptr;
    return copy && SetInstanceName(*copy, name.c_str()) ? copy : nullptr;
}

bool CopyFileObjectProperty(DataInstance& source, DataInstance& target, const FileProperty& property) {
    const auto file = ReferencedObject(source, property.name);
    const auto reference = target.GetPropertyInfo(property.name);
    if (!file || !reference || !SplitFileExtension(*file, source.GetName())) return true;
    const auto copy = CopyMMFileObject(*file, std::string(target.GetName()) + property.extension);
    return copy && reference->SetValueAsReference(copy);
}

bool CopyCollectionMembers(DataInstance& source, DataInstance& target, const MemberProperty& property) {
    const auto from = OpenCollection(source, property);
    const auto to = OpenCollection(target, property);
    if (!from || !to) return true;
    return to->SetValueAsSet(nullptr) && std::ranges::all_of(InstancesIn(from), [&](const auto& member) {
               const auto copy = CopyMember(*member, source, target);
               return copy && to->AddValueAsReference(copy);
           });
}
