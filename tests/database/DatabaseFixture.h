// A new database in the test's folder, short ways to fill it, and a log of its notifications.
#pragma once

#include <gtest/gtest.h>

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
