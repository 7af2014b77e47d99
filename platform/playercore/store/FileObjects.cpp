/*
 * Finds instances in the database and moves file contents between them and the cache. StoredFile
 * follows an owner's property to a file object and reads it through ContentOf. StoreOwnedFile goes
 * the other way, and either updates the owner's own object or makes a new one with NewFileObject.
 * These writes open no savepoint themselves, so a caller that needs several of them to stand or
 * fall together opens one first.
 */
#include "platform/playercore/store/FileObjects.h"

#include <new>

#include "platform/database/Database.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

namespace core {
namespace {

void WriteContent(DataInstance& file, const win::Bytes& content) {
    const win::UniqueGlobal block = win::CopyToGlobal(content.data(), content.size());
    if (!block) throw std::bad_alloc();
    ThrowIfFailed(file.ReplaceMMContentFromMem(block.Get(), content.size()));
}

bool BelongsTo(DataInstance& file, const std::string& ownerName) {
    // The dot keeps the owner "Hall" from claiming "Hall2.sdt".
    return win::StartsWithNoCase(file.GetName(), ownerName + ".");
}

}  // namespace

SmartRef<DataInstance> FindLibraryInstance(const SmartRef<ObjectDatabase>& database, const char* className,
                                           const char* oid) {
    if (!database || !oid || !*oid) return nullptr;
    return database->GetClassData(kThrowOnError, schema::kLibraryFamily, className)->GetOneInstance(oid);
}

SmartRef<PropertyInfo> RequireProperty(const SmartRef<DataInstance>& owner, const char* name) {
    SmartRef<PropertyInfo> property = owner->GetPropertyInfo(name);
    if (!property) throw ErrorInfo(win::Format("\"%s\" has no property \"%s\".", owner->GetName(), name));
    return property;
}

std::vector<SmartRef<DataInstance>> MembersOf(const SmartRef<DataInstance>& owner, const char* collection) {
    std::vector<SmartRef<DataInstance>> members;
    for (const auto& value : ThrowIfFailed(RequireProperty(owner, collection)->GetValue())->GetValueCollection()) {
        // Values that refer to no instance are left out, so callers can use the members without a
        // check for null.
        if (SmartRef<DataInstance> member = value->GetDataInstance()) members.push_back(std::move(member));
    }
    return members;
}

std::optional<win::Bytes> ContentOf(const SmartRef<DataInstance>& file) {
    if (!file) return std::nullopt;
    // Only the last error tells an unreadable object from an empty one, and taking the first for the second would let
    // the next save wipe the author's file out.
    HLI_SetErrorInfo(ErrorInfo("The object has no content."));
    // This replaces whatever error an earlier call left behind, so that a storage error found
    // below comes from this read.
    size_t size = 0;
    const win::UniqueGlobal block(file->GetMMContentInMem(&size));
    if (!block && HLI_GetErrorInfo()->isStorageError) HLI_ThrowLastError();
    if (!block) return std::nullopt;
    const win::LockedGlobal locked(block.Get());
    return win::Bytes(locked.As<BYTE>(), locked.As<BYTE>() + size);
}

std::optional<win::Bytes> StoredFile(const SmartRef<DataInstance>& owner, const char* property) {
    return ContentOf(ThrowIfFailed(RequireProperty(owner, property)->GetValue())->GetDataInstance());
}

SmartRef<DataInstance> NewFileObject(const SmartRef<ObjectDatabase>& database, const std::string& name,
                                     const win::Bytes& content) {
    const SmartRef<ClassData> cls = database->GetClassData(kThrowOnError, schema::kMediaFamily, schema::kMMFileClass);
    SmartRef<DataInstance> file = cls->NewDataInstance(kThrowOnError);
    RequireProperty(file, schema::kComponentName)->SetValueAsString(kThrowOnError, name.c_str());
    // The object is added before its content is written, so a failed write comes after a change to
    // the database. StoreApplication, StoreScene and StoreSceneContent have a savepoint open by
    // then.
    file->Add(kThrowOnError);
    WriteContent(*file, content);
    return file;
}

void SetContent(const SmartRef<DataInstance>& file, const win::Bytes& content) {
    // An object without content reads as nothing, which differs even from empty bytes, so empty
    // content is still written to it.
    if (ContentOf(file) != content) WriteContent(*file, content);
}

bool StoreOwnedFile(const SmartRef<DataInstance>& owner, const char* property, const std::string& ownerName,
                    const std::string& extension, const std::string& path) {
    const std::optional<win::Bytes> content = ReadCacheFile(path);
    if (!content) return false;
    const SmartRef<PropertyInfo> reference = RequireProperty(owner, property);
    const SmartRef<DataInstance> present = reference->GetDataInstance_of_Value();
    // Ownership goes by the object's name. If the scene "Annex" refers to "Hall.sdt", that object
    // is left alone: with equal content the reference stays, and with different content "Annex"
    // gets a new "Annex.sdt". A null reference has no content, so it differs from the file and
    // leads to a new object as well.
    if (present && BelongsTo(*present, ownerName)) {
        SetContent(present, *content);
    } else if (ContentOf(present) != content) {
        reference->SetValueAsReference(kThrowOnError,
                                       NewFileObject(owner->GetObjectDatabase(), ownerName + extension, *content));
    }
    return true;
}

}  // namespace core
