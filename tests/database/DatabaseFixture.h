// A new database in the test's folder, short ways to fill it, and a log of its notifications.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "tests/support/Sandbox.h"

using Texts = std::vector<std::string>;
using Instance = SmartRef<DataInstance>;

inline std::string LastError() {
    return HLI_GetErrorInfo() ? HLI_GetErrorInfo()->FormatErrMsg() : "";
}

#define EXPECT_FAILS(call, reason)                                      \
    do {                                                                \
        EXPECT_FALSE(call);                                             \
        EXPECT_PRED_FORMAT2(testing::IsSubstring, reason, LastError()); \
    } while (false)

template <class Handle>
Texts Names(const Handle& collection) {
    Texts names;
    for (const auto& member : collection) names.push_back(member->GetName());
    return names;
}

// A type is a class of the system family, or "family.class"; "[]" behind it makes a collection.
PropertyDefinition Field(const std::string& name, std::string type, const std::string& valueText = {});

std::string Get(const Instance& instance, const char* property);
bool Set(const Instance& instance, const char* property, const std::string& text);

// The file, behind the database's back, as another program or another machine writes it.
class RawFile {
public:
    explicit RawFile(const std::string& path) { sqlite3_open(path.c_str(), &m_handle); }
    ~RawFile() { sqlite3_close(m_handle); }
    void Run(const char* sql) { ASSERT_EQ(sqlite3_exec(m_handle, sql, nullptr, nullptr, nullptr), SQLITE_OK); }
    // The first column of the first row, in the bytes that the file holds.
    std::string Text(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_handle, sql, -1, &statement, nullptr);
        std::string text;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            text.assign(bytes ? bytes : "", sqlite3_column_bytes(statement, 0));
        }
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* m_handle = nullptr;
};

class DatabaseFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Reopen();

    SmartRef<FamilyData> User() { return db->GetFamilyData(schema::kUserFamily); }
    SmartRef<ClassData> Class(const char* name) { return User()->GetClassData(name); }
    SmartRef<ClassData> Scenes() { return db->GetClassData(schema::kLibraryFamily, schema::kSceneClass); }
    SmartRef<ClassData> Media(const char* name) { return db->GetClassData(schema::kMediaFamily, name); }

    // In the user's family. Define leaves it unbuilt.
    SmartRef<ClassData> Define(const char* name, const std::vector<PropertyDefinition>& fields,
                               const char* super = nullptr);
    SmartRef<ClassData> Build(const char* name, const std::vector<PropertyDefinition>& fields,
                              const char* super = nullptr);
    static Instance Store(const SmartRef<ClassData>& cls,
                          const std::vector<std::pair<const char*, std::string>>& values = {});

    // Logs each event on the object as "label:code", and a new name behind that.
    void Watch(const ODBBaseClassPtr& object, const std::string& label);
    Texts TakeEvents() { return std::exchange(m_events, {}); }

    std::string path;
    SmartRef<ObjectDatabase> db;

private:
    static int __stdcall Log(ODBBaseClass*, DbEvent event, void* owner, void* item, void* data);

    std::deque<std::string> m_labels;
    Texts m_events;
};
