// The fixture of every editor test: the editor started without its Application Manager, and connected to a new
// database file whose thread is the current one.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/foundation/app/EditorApp.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/database/Database.h"

namespace test {

inline constexpr char kConnectionName[] = "Test";

// Property("Price", "Integer"), or Property("Owner", cls) for a reference. Change the other fields as needed.
PropertyDefinition Property(const char* name, const char* systemType);
PropertyDefinition Property(const char* name, const SmartRef<ClassData>& type);
PropertyDefinition CollectionOf(PropertyDefinition member);
PropertyDefinition AsClassProperty(PropertyDefinition property);

// Property names and their values as text.
using Values = std::vector<std::pair<std::string, std::string>>;

// The builders write straight to the database, and abort the test when it refuses.
SmartRef<PropertyInfo> AddProperty(const SmartRef<ClassData>& cls, const PropertyDefinition& definition);
SmartRef<DataInstance> AddInstance(const SmartRef<ClassData>& cls, const std::string& name, const Values& values = {});
// Named prefix1, prefix2, ...
void AddInstances(const SmartRef<ClassData>& cls, const std::string& prefix, int count);
std::string ValueOf(const SmartRef<DataInstance>& instance, const char* property);

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Destroys the frames of FramesNewestFirst and disconnects.
    void TearDown() override;

    // In the user family. A class without a superclass gets the naming property "Name" first.
    SmartRef<ClassData> AddUnbuiltClass(const char* name, const std::vector<PropertyDefinition>& properties = {},
                                        const char* superClass = nullptr);
    SmartRef<ClassData> AddClass(const char* name, const std::vector<PropertyDefinition>& properties = {},
                                 const char* superClass = nullptr);
    // An instance of one of the media family's classes, whose content came from a file of that name.
    SmartRef<DataInstance> AddMedia(const char* className, const char* fileName, std::string_view content);

    // Does what the Application Manager's timer does, for it and the frames of FramesNewestFirst, until no job and no
    // refresh node is left.
    void Settle();

    unsigned m_connectionId = 0;
    SmartRef<ObjectDatabase> m_database;
    SmartRef<FamilyData> m_family;  // the user family

private:
    std::optional<ModuleStateGuard> m_moduleState;
};

}  // namespace test
