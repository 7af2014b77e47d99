// Files from the shell, which become the content of a multimedia instance or new values of a multimedia property.
#include "editor/classbrowser/MediaFileDrop.h"
#include "editor/dbupdate/MutedItem.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/shared/MediaFiles.h"
#include "editor/inspector/InspectorIds.h"
#include "editor/inspector/tree/DiPropTree.h"
#include "platform/database/DbTypes.h"
#include "platform/database/ErrorInfo.h"
#include "platform/olefiles/OleFiles.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace {

constexpr char kStorageFilePrefix[] = "vro";
// As many names as GetTempFileName tries.
constexpr unsigned kStorageFileNumbers = 0x10000;

void ReportNothingAccepted(const ODBBaseClassPtr& target) {
    ShowDatabaseError(target);
    AppMessageBox(IDS_NO_DROPPED_FILE_ACCEPTED);
}

// False, after the messages, for more files than one.
bool IsSingleFile(HDROP drop, UINT messageId, const ODBBaseClassPtr& target) {
    if (DroppedFiles(drop).size() <= 1) return true;
    AppMessageBox(messageId);
    ReportNothingAccepted(target);
    return false;
}

bool FilesSuit(HDROP drop, PropertyInfo& property) {
    const auto cls = property.GetClassData();
    return cls && DroppedFilesMatchType(drop, property.GetMultimediaType(), cls->GetFam());
}

// Those of the property's type; the others are passed over without a word.
std::vector<DroppedFile> SuitableFiles(HDROP drop, PropertyInfo& property) {
    const SmartRef<ClassData> declared = property.GetClassData();
    return DroppedFilesOfType(drop, declared->GetMultimediaType(), declared->GetFam());
}

// A new empty file in the temporary folder. It is made exclusively, so that its name is nobody else's. Without a
// folder that can be used, the error names it.
std::string NewStorageFile(const std::string& extension) {
    const std::string folder = win::TemporaryFolder();
    if (folder.empty()) {
        HLI_SetErrorInfo(ErrorInfo(win::TemporaryFolderProblem()));
        return {};
    }
    const unsigned start = ::GetTickCount();
    for (unsigned step = 0; step < kStorageFileNumbers; ++step) {
        const std::string name =
            win::Format("%s%04x", kStorageFilePrefix, (start + step) % kStorageFileNumbers) + extension;
        const std::string path = win::JoinPath(folder, win::SafeFileName(name));
        if (win::OwnFile(
                ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr))) {
            return path;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return {};
    }
    return {};
}

// A temporary file with the same extension, which the caller deletes; empty when the conversion fails.
std::string ConvertToStorageFile(const std::string& path) {
    const std::string storage = NewStorageFile(win::ExtensionOf(path));
    if (storage.empty() || VROLEConvertObjFileToStorage(path.c_str(), storage.c_str())) return storage;
    ::DeleteFileA(storage.c_str());
    return {};
}

// Refuses, before anything reads it, a file that the database could not take.
bool IsTooLargeToStore(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &attributes)) return false;
    const std::uint64_t size = std::uint64_t{attributes.nFileSizeHigh} << 32 | attributes.nFileSizeLow;
    if (size <= kLargestStoredValue) return false;
    HLI_SetErrorInfo(ErrorInfo("The file \"" + path + "\" is larger than the database can hold."));
    return true;
}

// Stores a new instance with the file's content, and keeps it only if the property takes it.
bool StoreFile(const DroppedFile& file, const SmartRef<PropertyInfo>& property) {
    const SmartRef<ClassData> declared = property->GetClassData();
    SmartRef<ClassData> cls = declared;
    if (!IsFileOfMultimediaType(declared->GetMultimediaType(), file.extension.c_str(), declared->GetFam(), &cls)) {
        return false;
    }
    if (!IsReachable(file)) return false;
    const std::string& path = file.path;
    if (IsTooLargeToStore(path)) return false;
    const bool isConverted = MMExtIsOLEFromMMType(cls->GetMultimediaType());
    const std::string content = isConverted ? ConvertToStorageFile(path) : path;
    // The database keeps a copy of its own, so the converted file goes whether it was taken or not.
    const win::ScopeExit removeConverted([&] {
        if (isConverted && !content.empty()) ::DeleteFileA(content.c_str());
    });
    return !content.empty() && AllOrNothing(cls, [&] {
        const auto instance = cls->NewMMDataInstance(content.c_str());
        if (!instance) return false;
        UpdateMinorType(instance);
        return property->IsCollection() ? property->AddValueAsReference(instance)
                                        : property->SetValueAsReference(instance);
    });
}

// True when at least one was stored.
bool StoreFiles(const std::vector<DroppedFile>& files, const SmartRef<PropertyInfo>& property) {
    // It goes on also when a drag has the block already.
    const DbUpdateScope update;
    const CWaitCursor wait;
    bool stored = false;
    for (const DroppedFile& file : files) stored |= StoreFile(file, property);
    return stored;
}

}  // namespace

LRESULT CDiPropTree::OnDropFilesMessage(WPARAM wParam, LPARAM) {
    const auto drop = reinterpret_cast<HDROP>(wParam);
    const win::ScopeExit finish([&] { ::DragFinish(drop); });
    CPoint point;
    ::DragQueryPoint(drop, &point);
    if (IsInstanceLevel(GetOwnerMode())) DropFileOnItem(drop, GetTreeCtrl().HitTest(point));
    return 0;
}

void CDiPropTree::OnDropFiles(HDROP drop) {
    if (DroppedFiles(drop).size() > 1) {
        AppMessageBox(IDS_ONE_FILE_PER_PICTURE_VIEW);
    } else {
        DropFileOnItem(drop, GetSelectedItem());
    }
}

void CDiPropTree::DropFileOnItem(HDROP drop, HTREEITEM item) {
    const ODBBaseClassPtr object = GetItemObject(item);
    if (!object || !InstanceDataEditable || DroppedFiles(drop).empty()) return;

    const CallScope keepAlive(*this);
    const auto property = object.As<PropertyInfo>();
    if (const auto instance = object.As<DataInstance>()) {
        DropFilesOnInstance(drop, item, instance);
    } else if (property && property->IsMultimedia() && property->GetValue()) {
        DropFilesOnProperty(drop, item, property);
    } else {
        ReportNothingAccepted(object);
    }
}

void CDiPropTree::DropFilesOnInstance(HDROP drop, HTREEITEM item, const SmartRef<DataInstance>& instance) {
    if (!IsSingleFile(drop, IDS_ONE_FILE_PER_INSTANCE, instance) || !DropMediaFiles(drop, instance)) return;
    const auto name = instance->GetPropertyInfo(schema::kComponentName);
    if (name && IsItemShown(this, item)) GetTreeCtrl().SetItemText(item, name->GetValueAsString().c_str());
}

void CDiPropTree::DropFilesOnProperty(HDROP drop, HTREEITEM item, const SmartRef<PropertyInfo>& property) {
    const bool isCollection = property->IsCollection();
    if (!isCollection && !IsSingleFile(drop, IDS_ONE_FILE_PER_REFERENCE, property)) return;
    if (!FilesSuit(drop, *property)) {
        AppMessageBox(IDS_DROPPED_FILE_TYPE_MISMATCH);
        return;
    }

    // The item is brought up to date once, whichever of the files are taken.
    const std::vector<DroppedFile> files = SuitableFiles(drop, *property);
    MutedItem muted(this, item);
    const bool stored = StoreFiles(files, property);
    muted.Unmute();
    if (!stored) return ReportNothingAccepted(property);
    // A member is replaced in its collection, whose item has heard of that.
    if (!property->isSetMember() && IsItemShown(this, item)) {
        if (!isCollection) {
            GetTreeCtrl().SetItemText(
                item, PropertyLabel(property->GetName(), win::ToLower(win::FileNameOf(files.front().path))));
        }
        OnValueChanged(item, property);
    }
    ReportRefusedFiles(files);
}
