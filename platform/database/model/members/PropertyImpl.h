// A property in one of three roles: a definition, a property on an instance, or a member of either's collection.
// PropertyImpl.cpp has the values, PropertyDefinitions.cpp the definitions.
#pragma once

#include "platform/database/PropertyInfo.h"
#include "platform/database/model/instances/InstanceImpl.h"

namespace odb {

class PropertyImpl final : public MemberItem<PropertyInfo, PropertyEntry> {
public:
    PropertyImpl(DatabaseImpl& database, Id id) : MemberItem(database, id) {}
    PropertyImpl(InstanceImpl& owner, Id id) : MemberItem(owner.Db(), id), m_owner(&owner) {}
    PropertyImpl(PropertyImpl& set, std::int64_t position)
        : MemberItem(set.m_db, set.GetId()), m_owner(set.m_owner), m_set(&set), m_position(position) {}

    ObjectKind GetEClass() const override { return ObjectKind::Property; }
    bool IsCollection() override { return !isSetMember() && Known(&PropertyEntry::type).isCollection; }
    const char* TypeClassName() override;
    const char* TypeFamilyName() override;
    DbType GetType(bool exact) override { return Known(&PropertyEntry::type).Code(exact); }
    SmartRef<ClassData> GetClassData() override;
    int GetSize() override { return Known(&PropertyEntry::size); }
    int GetScale() override { return Known(&PropertyEntry::scale); }
    bool isMandatory() override { return Known(&PropertyEntry::mandatory); }
    bool isUnique() override { return Known(&PropertyEntry::unique); }
    bool isRefined() override;
    MemberCode propType() override;
    unsigned propType2() override { return Known(&PropertyEntry::Scope); }
    bool ModifyProperty(PropertyChange change, const PropertyDefinition& definition) override;
    std::string defaultValue() override;
    bool IsNewAfterBuild() override { return Known(&PropertyEntry::newAfterBuild); }
    ReplaceResult ReplaceProperty(SmartRef<PropertyInfo> source) override;
    ReplaceResult ReplaceRefProperty(SmartRef<ClassData> cls) override;

    SmartRef<Value> GetValue() override;
    bool IsNil() override;
    std::string GetValueAsString() override;
    SmartRef<ByteSequence> GetByteSequence() override;
    SmartRef<DataInstance> GetDataInstance_of_Value() override;
    SmartRef<DataInstance> GetDataInstance_of_owner() override { return m_owner; }
    MMType GetMultimediaType() override;
    const char* GetMMMajorType() override;
    const char* GetMMMinorType() override;
    bool SetValueAsString(const char* text) override;
    std::optional<std::string> GetValueAsStoredUtf8() override;
    bool SetValueAsStoredUtf8(const char* utf8) override;
    bool SetByteSequence(SmartRef<ByteSequence> bytes) override;
    bool SetValueAsReference(SmartRef<DataInstance> instance) override;
    bool SetValueAsSet(SmartRef<Collection<Value>> members) override;
    bool AddValueAsString(const char* text) override;
    bool AddValueAsByteSequence(SmartRef<ByteSequence> bytes) override;
    bool AddValueAsReference(SmartRef<DataInstance> instance) override;
    bool isSetMember() override { return m_set != nullptr; }
    SmartRef<PropertyInfo> GetSetProperty() override { return m_set; }
    bool DeleteFromSet() override;

    bool IsDefinition() const { return m_owner == nullptr && m_set == nullptr; }
    // Where its value is kept.
    Slot ValueSlot();
    // For a member: its own, which is no collection.
    Type ValueType();
    Cells CurrentValue();
    // Replaces the whole value by what `make` gives, which runs once the schema is up to date.
    void Assign(const std::function<Cells()>& make);
    SmartRef<PropertyImpl> MemberAt(std::int64_t position);

private:
    ~PropertyImpl() override;

    bool IsInDefinition() { return m_owner == nullptr || Entry().isClassProperty; }
    const Cells& WholeValue();
    std::int64_t NextPosition();
    bool AssignOne(const std::function<std::optional<Scalar>()>& make);
    bool Append(const std::function<std::optional<Scalar>()>& make);
    template <class MakeEdit>
    void Change(MakeEdit makeEdit);
    void Write(ValueEdit edit);
    std::optional<Scalar> ReferenceTo(const SmartRef<DataInstance>& instance);
    SmartRef<InstanceImpl> Referenced();

    void Redefine(PropertyRecord record, bool renameOnly = false);

    const SmartRef<InstanceImpl> m_owner;
    const SmartRef<PropertyImpl> m_set;
    const std::int64_t m_position = 0;
    std::map<std::int64_t, PropertyImpl*> m_members;
    // Above every position that was handed out, so that a handle to a removed member never names a later one.
    std::int64_t m_unusedPosition = 0;
};

void ApplyEdit(ValueEdit edit, Cells& cells);

// On the definition and on the instances' objects for it.
void RaiseOnProperty(DatabaseImpl& database, Id property, DbEvent event, const EventData& data = {});
// On the properties whose values are kept there.
void RaiseOnSlots(DatabaseImpl& database, std::vector<Slot> slots, DbEvent event);

// Checks the type and the value; the name is the caller's to check.
PropertyRecord RecordOf(DatabaseImpl& database, const PropertyDefinition& definition);
// By the class, a superclass or a subclass.
bool IsPropertyNameTaken(const ClassEntry& cls, std::string_view name);
// Throws when the class is built and the property was there at the build.
void RequireEditable(const ClassEntry& cls, const PropertyEntry& property);

}  // namespace odb
