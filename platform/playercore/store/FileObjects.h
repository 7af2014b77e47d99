// The instances that hold the files of applications and scenes. A failure of the database throws ErrorInfo.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/database/hliptrs.h"
#include "platform/win/Bytes.h"

namespace core {

// An instance of one of the library family's classes; null for an unknown id.
SmartRef<DataInstance> FindLibraryInstance(const SmartRef<ObjectDatabase>& database, const char* className,
                                           const char* oid);
SmartRef<PropertyInfo> RequireProperty(const SmartRef<DataInstance>& owner, const char* name);
std::vector<SmartRef<DataInstance>> MembersOf(const SmartRef<DataInstance>& owner, const char* collection);

// Nothing for a null instance, and for one without content.
std::optional<win::Bytes> ContentOf(const SmartRef<DataInstance>& file);
// The content of the file object that the property refers to.
std::optional<win::Bytes> StoredFile(const SmartRef<DataInstance>& owner, const char* property);

SmartRef<DataInstance> NewFileObject(const SmartRef<ObjectDatabase>& database, const std::string& name,
                                     const win::Bytes& content);
// Writes nothing when the object has that content already.
void SetContent(const SmartRef<DataInstance>& file, const win::Bytes& content);

// Gives the owner a file object called ownerName + extension with the content of the file at `path`. An object that
// it shares with others is never overwritten. False, with nothing changed, when there is no such file.
bool StoreOwnedFile(const SmartRef<DataInstance>& owner, const char* property, const std::string& ownerName,
                    const std::string& extension, const std::string& path);

}  // namespace core
