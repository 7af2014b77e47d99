/*
 * Holds the checks and messages shared by the manager, its files and its dialog. Both lookups hand
 * a missing database or class on as null, so callers can chain them and test once.
 */
#include "platform/queries/QueryRules.h"

#include <algorithm>

#include "platform/database/Database.h"

namespace queries {

bool IsValidName(const std::string& name) {
    // Taken as unsigned, since a signed char would make letters from 0x80 up negative and refuse
    // them.
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return c > ' '; });
}

SmartRef<Query> Compile(const QueryDefinition& query, const SmartRef<ClassData>& queryClass) {
    return queryClass ? queryClass->NewQuery(query.condition.c_str()) : nullptr;
}

SmartRef<ClassData> FindClass(const SmartRef<ObjectDatabase>& database, const QueryDefinition& query) {
    return database ? database->GetClassData(query.familyName.c_str(), query.className.c_str()) : nullptr;
}

bool ShowError(const std::string& text, HWND owner) {
    MessageBox(owner, text.c_str(), "Queries", MB_OK | MB_ICONERROR | MB_TASKMODAL);
    return false;
}

bool ShowMisfit(const QueryDefinition& query, HWND owner) {
    // Reads the last error, so no other database call may come between the failure and this.
    const ErrorInfo* error = HLI_GetErrorInfo();
    return ShowError(
        "The condition cannot be used on the class \"" + query.className + "\".\n\n" + (error ? error->what() : ""),
        owner);
}

}  // namespace queries
