#include "tests/soak/StoredScene.h"

#include <sqlite3.h>

#include "platform/connections/ConnectionMngr.h"
#include "platform/database/Database.h"
#include "platform/engine/files/PageFile.h"
#include "tests/support/Sandbox.h"

namespace soak {

std::string LocalDatabasePath() {
    CConnectionMngr connections;
    return connections.GetConnectionPath(connections.GetConnectionIDOf(kLocalConnectionName));
}

std::string IntegrityOf(const std::string& database) {
    sqlite3* file = nullptr;
    std::string verdict = "cannot be opened";
    sqlite3_stmt* check = nullptr;
    if (sqlite3_open_v2(database.c_str(), &file, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(file, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK) {
        verdict.clear();
        while (sqlite3_step(check) == SQLITE_ROW) {
            verdict += (verdict.empty() ? "" : "\n") +
                       std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
        }
    }
    sqlite3_finalize(check);
    sqlite3_close(file);
    return verdict;
}

std::optional<SceneState> ReadScene(const std::string& database, const std::string& scene) {
    const SmartRef<ObjectDatabase> opened = ObjectDatabase::Open(database);
    if (!opened) return std::nullopt;
    std::optional<SceneState> state;
    const SmartRef<ClassData> scenes = opened->GetClassData(schema::kLibraryFamily, schema::kSceneClass);
    const SmartRef<Collection<DataInstance>> instances = scenes ? scenes->GetInstances(/*ownOnly=*/true) : nullptr;
    for (const auto& instance : instances) {
        const SmartRef<PropertyInfo> name = instance->GetPropertyInfo(schema::kName);
        if (!name || name->GetValueAsString() != scene) continue;
        const SmartRef<PropertyInfo> page = instance->GetPropertyInfo(schema::kSdt);
        const SmartRef<DataInstance> file = page ? page->GetDataInstance_of_Value() : nullptr;
        const std::string copy = test::TempPath("Stored.SDT");
        if (!file || !file->GetMMContentToFile(copy.c_str())) break;
        const std::optional<PageRecord> record = PageRecord::Read(copy);
        if (!record) break;
        const SmartRef<PropertyInfo> description = instance->GetPropertyInfo(schema::kDescription);
        state = SceneState{description ? description->GetValueAsString() : "", record->Count()};
        break;
    }
    opened->Close();
    return state;
}

}  // namespace soak
