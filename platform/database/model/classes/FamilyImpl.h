// A class family, and the making and deleting of its classes.
#pragma once

#include "platform/database/FamilyData.h"
#include "platform/database/model/Item.h"

namespace odb {

class FamilyImpl final : public SchemaItem<FamilyData, FamilyEntry> {
public:
    FamilyImpl(DatabaseImpl& database, Id id) : SchemaItem(database, id) {}

    ObjectKind GetEClass() const override { return ObjectKind::Family; }
    SmartRef<KeyedCollection<ClassData>> GetAllClasses() override;
    SmartRef<KeyedCollection<ClassData>> GetTopClasses() override;
    SmartRef<ClassData> GetClassData(const char* name) override;
    std::string GetClassDef(SmartRef<ClassData> cls) override;
    const char* NewClass() override;
    const char* NewSubClass(const char* superClassName, const char* name) override;
    const char* Duplicate(SmartRef<ClassData> source, const char* name) override;
    const char* CloneClass(SmartRef<ClassData> source, const char* name) override;
    const char* CloneSubClass(SmartRef<ClassData> source, const char* parentName, const char* name) override;
    const char* CloneClassIntoFamWithInheritance(SmartRef<ClassData> source, const char* name) override;
    bool DeleteClass(SmartRef<ClassData> cls) override;
    bool Invalidate(int requestId, InvalidateScope scope) override;

private:
    ~FamilyImpl() override { m_db.Loaded<FamilyImpl>().erase(GetId()); }

    // `source` may be null, for an empty class.
    const ClassEntry& AddClass(const ClassEntry* source, std::vector<Id> supers, const char* name);
    const ClassEntry& AddWithAncestors(const ClassEntry& source, const char* name);
    void CopyMembers(const ClassEntry& source, const ClassRecord& copy);
};

// These throw. The family of the value types is the one that cannot be changed.
const ClassEntry& ClassNamed(const FamilyEntry& family, const char* name);
void RequireChangeable(const FamilyEntry& family);

void RequireFreeClassName(const FamilyEntry& family, std::string_view name);
// Fires on the first superclass, else on the family.
void RaiseClassAdded(DatabaseImpl& database, const ClassEntry& cls);

}  // namespace odb
