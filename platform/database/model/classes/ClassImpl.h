// A class. Its methods are spread by topic over ClassImpl.cpp, ClassMembers.cpp and ClassInstances.cpp.
#pragma once

#include "platform/database/ClassData.h"
#include "platform/database/model/Item.h"

namespace odb {

class ClassImpl final : public SchemaItem<ClassData, ClassEntry> {
public:
    ClassImpl(DatabaseImpl& database, Id id) : SchemaItem(database, id) {}

    ObjectKind GetEClass() const override { return ObjectKind::Class; }
    SmartRef<FamilyData> GetFam() override;
    const char* GetFamilyName() override;
    bool SetName(const char* name) override;
    const char* GetDescription() override { return KeptText(&ClassEntry::description); }
    bool SetDescription(const char* description) override;
    MMType GetMultimediaType() override { return Known(&ClassEntry::mediaType); }
    const char* FindSuitableName() override;
    BuildState isBuilt() override { return Known(&ClassEntry::built) ? BuildState::Built : BuildState::Unbuilt; }
    bool BuildClass() override;
    bool UnBuildClass() override;
    int CompileClass() override;
    SmartRef<KeyedCollection<ClassData>> GetSuperClasses() override;
    SmartRef<KeyedCollection<ClassData>> GetSubClasses() override;
    bool AddSuperClass(const char* name) override;
    bool RemoveSuperClass(const char* name) override;
    bool IsSubClassOf(SmartRef<ClassData> cls) override;
    bool IsSubClassOf(const char* name) override;
    bool Invalidate(int requestId, InvalidateScope scope) override;

    SmartRef<KeyedCollection<PropertyInfo>> GetProperties(bool inherited, PropertyScope scope) override;
    bool IsPropInSuperClasses(SmartRef<PropertyInfo> property) override;
    SmartRef<PropertyInfo> AddNewProperty() override;
    SmartRef<PropertyInfo> AddProperty(SmartRef<PropertyInfo> source) override;
    SmartRef<PropertyInfo> AddRefProperty(SmartRef<ClassData> referencedClass) override;
    bool DeleteProperty(SmartRef<PropertyInfo> property) override;
    SmartRef<PropertyInfo> RefineProperty(const PropertyDefinition& definition,
                                          SmartRef<PropertyInfo> inherited) override;
    SmartRef<PropertyInfo> UnRefineProperty(SmartRef<PropertyInfo> property) override;
    SmartRef<KeyedCollection<MethodInfo>> GetMethods(bool inherited, unsigned kinds) override;
    SmartRef<MethodInfo> AddNewMethod(MethodKind kind) override;
    SmartRef<MethodInfo> AddMethod(SmartRef<MethodInfo> source) override;
    bool DeleteMethod(SmartRef<MethodInfo> method) override;

    SmartRef<Collection<DataInstance>> GetInstances(bool ownOnly) override;
    SmartRef<Collection<DataInstance>> GetFirstInstances(bool ownOnly, int count) override;
    SmartRef<DataInstance> GetOneInstance(const char* oid) override;
    SmartRef<DataInstance> NewDataInstance() override;
    SmartRef<DataInstance> NewMMDataInstance(const char* path) override;
    SmartRef<DataInstance> NewMMDataInstanceFromhDIB(HGLOBAL dib, std::size_t size) override;
    SmartRef<Query> NewQuery(const char* condition) override;

    const ClassEntry& ChangeableEntry();
    // Throws unless the class can have instances.
    const ClassEntry& BuiltEntry();
    // An unstored instance with the default values.
    SmartRef<InstanceImpl> NewDraft();

private:
    ~ClassImpl() override { m_db.Loaded<ClassImpl>().erase(GetId()); }

    void Save(const ClassRecord& record);
    void SetSuperClasses(std::vector<Id> supers);
    void BuildWithAncestors();
    // Fires on the class and on each watched instance of it.
    void RaiseWithInstances(DbEvent event, const EventData& data = {});
    // Deletes the instances' values of the properties that their classes had `before` and no longer have.
    void DropLostValues(const ClassEntry& before);

    // Gives the record a free name and an id, and stores it.
    SmartRef<PropertyImpl> InsertProperty(PropertyRecord record);
    SmartRef<PropertyImpl> StoreNewProperty(PropertyRecord record);
    SmartRef<MethodImpl> InsertMethod(MethodRecord record);
    SmartRef<InstanceImpl> StoreMultimedia(Content content);
};

// Steps of a write that deletes more. Each fires the events on what it removes.
void RemoveInstances(DatabaseImpl& database, const ClassEntry& cls);
void RemoveProperty(DatabaseImpl& database, const PropertyEntry& property);
void RemoveMethod(DatabaseImpl& database, const MethodEntry& method);

}  // namespace odb
