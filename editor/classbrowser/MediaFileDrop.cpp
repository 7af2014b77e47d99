/*
 * Turns dropped files into multimedia data. DropMediaFiles decides between instance and class,
 * DropOn runs the update and reports the outcome, and the TakeFile overloads do what differs
 * between the two targets.
 */
#include "editor/classbrowser/MediaFileDrop.h"

#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/instances/InstanceRenaming.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/shared/MediaFiles.h"
#include "platform/database/Database.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

template <class Target>
std::vector<DroppedFile> FilesThatSuit(HDROP drop, Target& target) {
    // A target that is not multimedia gives an empty list, and so the same message as files of the
    // wrong type.
    return target.IsMultimedia() ? DroppedFilesOfType(drop, target.GetMultimediaType(), target.GetFam())
                                 : std::vector<DroppedFile>();
}

bool TakeFile(const std::string& path, const SmartRef<ClassData>& cls) {
    const SmartRef<DataInstance> instance = cls->NewMMDataInstance(path.c_str());
    if (instance) UpdateMinorType(instance);
    return instance.IsLive();
}

bool TakeFile(const std::string& path, const SmartRef<DataInstance>& instance) {
    // The content is replaced first, so a refused file leaves the instance's name as it was.
    if (!instance->ReplaceMMContent(path.c_str())) return false;
    SetDataInstanceName(win::ToLower(win::FileNameOf(path)).c_str(), instance, /*callerHoldsBlock=*/true);
    UpdateMinorType(instance);
    return true;
}

template <class Target>
bool DropOn(HDROP drop, const SmartRef<Target>& target) {
    // It goes on also when a drag has the block already.
    DbUpdateScope update;
    const std::vector<DroppedFile> files = target ? FilesThatSuit(drop, *target) : std::vector<DroppedFile>();
    bool taken = false;
    for (const DroppedFile& file : files) {
        const win::WaitCursor cursor;
        // The |= evaluates its right side for each file, also after a success, while && keeps an
        // unreachable file from TakeFile. On an instance each accepted file replaces the one
        // before.
        taken |= IsReachable(file) && TakeFile(file.path, target);
    }
    // Ended before the messages, so that this scope is not open while a box waits for the author.
    update.End();

    if (files.empty()) {
        AppMessageBox(IDS_DROPPED_FILE_TYPE_MISMATCH);
    } else if (!taken) {
        ShowDatabaseError(target);
        AppMessageBox(IDS_NO_DROPPED_FILE_ACCEPTED);
    } else {
        ReportRefusedFiles(files);
    }
    return taken;
}

}  // namespace

bool DropMediaFiles(HDROP drop, const ODBBaseClassPtr& target) {
    if (!InstanceDataEditable) return false;
    const auto instance = target.As<DataInstance>();
    // A target that is neither becomes null here, which DropOn treats as having no suitable files.
    return instance ? DropOn(drop, instance) : DropOn(drop, target.As<ClassData>());
}
