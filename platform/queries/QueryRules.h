// What the query manager's parts share: the rules for names and conditions, and the error box.
#pragma once

#include <windows.h>

#include <string>

#include "platform/database/hliptrs.h"
#include "platform/queries/QueryDefinition.h"

namespace queries {

bool IsValidName(const std::string& name);

// Null, with the database's last error, when the condition does not fit the class.
SmartRef<Query> Compile(const QueryDefinition& query, const SmartRef<ClassData>& queryClass);
// Null when the database lacks the query's class.
SmartRef<ClassData> FindClass(const SmartRef<ObjectDatabase>& database, const QueryDefinition& query);

// Both are always false, which is also the id of no query. The second adds the database's last error.
bool ShowError(const std::string& text, HWND owner = GetActiveWindow());
bool ShowMisfit(const QueryDefinition& query, HWND owner = GetActiveWindow());

}  // namespace queries
