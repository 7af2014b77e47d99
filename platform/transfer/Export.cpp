#include "platform/transfer/Export.h"

#include <algorithm>

#include "platform/database/Database.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/playercore/store/FileObjects.h"
#include "platform/transfer/Rules.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace transfer {
namespace {

std::vector<SmartRef<DataInstance>> ReferredInstances(const SmartRef<DataInstance>& owner, const char* propertyName) {
    const SmartRef<PropertyInfo> property = core::RequireProperty(owner, propertyName);
    if (property->IsCollection()) return core::MembersOf(owner, propertyName);
    if (const auto instance = ThrowIfFailed(property->GetValue())->GetDataInstance()) return {instance};
    return {};
}

[[noreturn]] void FailToWrite(const std::string& path) {
    const std::string reason = win::SystemErrorText(GetLastError());
    throw TransferError("\"" + path + "\" cannot be written. " + reason);
}

// The new files take numbers that are free, so an earlier export stays whole until the manifest is replaced.
class Exporter : win::Pinned {
public:
    explicit Exporter(const std::string& folder) : m_folder(folder) {}
    ~Exporter() {
        for (const std::string& path : m_unlisted) DeleteFile(path.c_str());
    }

    ExportedOwner WriteOwner(const SmartRef<DataInstance>& instance, FileProperties properties) {
        ExportedOwner owner{instance->GetName(), kNilText, {}};
        if (const auto description = instance->GetPropertyInfo(schema::kDescription))
            owner.description = description->GetValueAsStoredUtf8(kThrowOnError);
        for (const char* property : properties) {
            for (const auto& object : ReferredInstances(instance, property)) {
                if (const auto content = core::ContentOf(object))
                    owner.files.push_back(WriteContent(property, object->GetName(), *content));
            }
        }
        return owner;
    }

    void Finish(const Manifest& manifest) {
        const std::optional<Manifest> earlier = ReadManifest(m_folder);
        const std::string path = win::JoinPath(m_folder, kManifestFileName);
        if (!win::WriteWholeFile(path, FormatManifest(manifest))) FailToWrite(path);

        const std::vector<std::string> listed = std::exchange(m_unlisted, {});
        if (!earlier) return;
        Unlist(earlier->application, listed);
        for (const ExportedOwner& scene : earlier->scenes) Unlist(scene, listed);
    }

private:
    ExportedFile WriteContent(const char* property, const char* name, win::ByteView content) {
        // A question mark, which stands for a letter that the code page lacks, stays: the check of the manifest then
        // refuses the name, which would otherwise travel as a look-alike and could meet another file.
        ExportedFile file{property, core::CacheFileName(name), ++m_lastNumber, Checksum(content)};
        while (win::IsFile(file.PathIn(m_folder))) file.number = ++m_lastNumber;
        const std::string path = file.PathIn(m_folder);
        if (!win::WriteWholeFile(path, content)) FailToWrite(path);
        m_unlisted.push_back(path);
        return file;
    }

    // A file of the earlier export may have been missing, and its number been given out again.
    void Unlist(const ExportedOwner& owner, const std::vector<std::string>& listed) {
        for (const ExportedFile& file : owner.files) {
            const std::string path = file.PathIn(m_folder);
            if (std::ranges::none_of(listed, [&](const std::string& kept) { return win::EqualsNoCase(kept, path); }))
                m_unlisted.push_back(path);
        }
    }

    std::string m_folder;
    uint32_t m_lastNumber = 0;
    // The numbered files that the folder's manifest does not name.
    std::vector<std::string> m_unlisted;
};

}  // namespace

void ExportApplication(const SmartRef<DataInstance>& application, const std::string& folder) {
    if (!win::MakeFolders(folder)) FailToWrite(folder);
    Exporter exporter(folder);
    Manifest manifest{exporter.WriteOwner(application, kApplicationFiles), {}};
    for (const auto& scene : core::MembersOf(application, schema::kScenes))
        manifest.scenes.push_back(exporter.WriteOwner(scene, kSceneFiles));
    // The author should hear now, not at the other end, that this cannot be imported.
    CheckManifest(manifest);
    exporter.Finish(manifest);
}

}  // namespace transfer
