// An application as the database holds it. What fails throws ErrorInfo.
#pragma once

#include <string>
#include <vector>

#include "platform/database/hliptrs.h"

class CQueryManager;

namespace core {

// Null for an unknown id or name.
SmartRef<DataInstance> FindApplication(const SmartRef<ObjectDatabase>& database, const char* oid);
SmartRef<DataInstance> FindSceneByName(const SmartRef<DataInstance>& application, const std::string& name);
std::vector<SmartRef<DataInstance>> ScenesOf(const SmartRef<DataInstance>& application);

// Makes the application's files in the folder the same as the stored ones.
void FetchApplication(const SmartRef<DataInstance>& application, const std::string& folder);
// Stores the files that lie in the folder under `cachedName`.
void StoreApplication(const SmartRef<DataInstance>& application, const std::string& folder,
                      const std::string& cachedName);
// Needs no cache.
void LoadStoredQueries(const SmartRef<DataInstance>& application, CQueryManager& queries);

}  // namespace core
