/*
 * Writes the media content of dragged instances to files and lists these in a block for a drop
 * target. WriteDraggedMMFiles picks the instances, chooses a folder and records each path it has
 * written in m_paths. MakeDropFiles builds its block from that list, and DeleteTempFiles deletes
 * the files and empties it.
 */
#include "editor/dbupdate/drag/DraggedFiles.h"

#include <shlobj.h>

#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/shared/MediaFiles.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"

namespace {

constexpr char kFolderName[] = "tmp";
constexpr POINT kDropPoint{16, 16};

bool CanWriteIn(const std::string& folder) {
    char probe[MAX_PATH];
    // GetTempFileName with a zero number really creates a file, so this tests writing itself; the
    // probe is deleted at once.
    return win::MakeFolders(folder) && ::GetTempFileName(folder.c_str(), kFolderName, 0, probe) && ::DeleteFile(probe);
}

std::string ChooseFolder() {
    // Without the library's own folder, the name alone would be a folder in the current one.
    const std::string library = win::FolderOf(win::ModulePath(win::ThisModule()));
    const std::string own = library.empty() ? library : win::JoinPath(library, kFolderName);
    return !own.empty() && CanWriteIn(own) ? own : win::TemporaryFolder();
}

std::string FileNameFor(DataInstance& instance) {
    std::string name = instance.GetName();
    // A colon is not allowed in a file name: "A::B::C" becomes "A_B_C".
    for (size_t scope; (scope = name.find("::")) != std::string::npos;) name.replace(scope, 2, "_");
    if (name.find('.') == std::string::npos) name += GetMultimediaExtension(instance.GetMultimediaType());
    return win::SafeFileName(name);
}

std::string UnusedPath(const std::string& folder, const std::string& name) {
    std::string path = win::JoinPath(folder, name);
    // The number is added to the original name each time: photo.jpg, then photo_1.jpg, then
    // photo_2.jpg.
    for (int counter = 1; win::IsFile(path) || win::IsFolder(path); ++counter) {
        path = win::JoinPath(folder, win::BaseNameOf(name) + "_" + std::to_string(counter) + win::ExtensionOf(name));
    }
    return path;
}

std::vector<SmartRef<DataInstance>> InstancesWithContent(const std::vector<ODBBaseClassPtr>& objects) {
    std::vector<SmartRef<DataInstance>> instances;
    for (const ODBBaseClassPtr& object : objects) {
        // An object that is no instance gives a null entry here, which the filter below removes.
        instances.push_back(object.As<DataInstance>());
        for (const auto& member : object.As<Collection<Value>>()) instances.push_back(member->GetDataInstance());
    }
    std::erase_if(instances, [](const SmartRef<DataInstance>& instance) {
        return !instance || instance->GetMultimediaType() < MMType::Image || !*instance->GetName();
    });
    return instances;
}

}  // namespace

void DraggedFiles::WriteDraggedMMFiles(const std::vector<ODBBaseClassPtr>& objects) {
    const auto instances = InstancesWithContent(objects);
    if (instances.empty()) return;
    const std::string folder = ChooseFolder();
    // Without a folder the files would land in the current one.
    if (folder.empty()) {
        HLI_SetErrorInfo(ErrorInfo(win::TemporaryFolderProblem()));
        ShowDatabaseError(instances.front());
        return;
    }
    for (const SmartRef<DataInstance>& instance : instances) {
        const std::string path = UnusedPath(folder, FileNameFor(*instance));
        // Only a written file is recorded, so a failed one is never offered to the target.
        if (Reported(instance->GetMMContentToFile(path.c_str()), instance)) m_paths.push_back(path);
    }
}

void DraggedFiles::DeleteTempFiles() {
    // The list is emptied even if a file cannot be deleted; such a file is not tried again.
    for (const std::string& path : std::exchange(m_paths, {})) ::DeleteFile(path.c_str());
}

win::UniqueGlobal DraggedFiles::MakeDropFiles() const {
    if (m_paths.empty()) return {};
    const DROPFILES header{sizeof header, kDropPoint, /*fNC=*/FALSE, /*fWide=*/FALSE};
    std::string block(reinterpret_cast<const char*>(&header), sizeof header);
    // Each path ends in a null and an empty string ends the list. The header's first field is the
    // offset of the first path, here the header's own size.
    for (const std::string& path : m_paths) block.append(path).push_back('\0');
    block.append(2, '\0');
    return win::CopyToGlobal(block.data(), block.size());
}
