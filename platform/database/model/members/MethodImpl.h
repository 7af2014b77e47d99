// A method and its parameters.
#pragma once

#include "platform/database/MethodInfo.h"
#include "platform/database/model/Item.h"

namespace odb {

class ParameterImpl;

class MethodImpl final : public MemberItem<MethodInfo, MethodEntry> {
public:
    MethodImpl(DatabaseImpl& database, Id id) : MemberItem(database, id) {}

    ObjectKind GetEClass() const override { return ObjectKind::Method; }
    bool IsCollection() override { return Result()->IsCollection(); }
    const char* TypeClassName() override { return Result()->TypeClassName(); }
    const char* TypeFamilyName() override { return Result()->TypeFamilyName(); }
    DbType GetType(bool exact) override { return Result()->GetType(exact); }
    SmartRef<ClassData> GetClassData() override { return Result()->GetClassData(); }
    int GetSize() override { return Result()->GetSize(); }
    int GetScale() override { return Result()->GetScale(); }
    bool isMandatory() override { return false; }
    bool isUnique() override { return false; }
    bool isRefined() override;
    MemberCode propType() override;
    unsigned propType2() override { return Known(&MethodEntry::kind); }

    const char* GetMethodSource() override { return KeptText(&MethodEntry::source); }
    bool SetMethodSource(const char* source) override;
    int GetLangType() override { return Known(&MethodEntry::language); }
    bool SetName(const char* name) override;
    bool ReplaceMethod(SmartRef<MethodInfo> source) override;
    bool ModifyMethod(MethodChange change, MemberCode type, const char* name, const char* description,
                      int language) override;
    char* MethodToString() override;
    bool StringToMethod(const char* snapshot) override;
    SmartRef<Collection<ParameterInfo>> GetParameters() override;
    bool SetParameterCount(int count) override;
    bool Set_Nth_ParameterInfo(int index, const char* family, const char* type, const char* name, bool isCollection,
                               const char* defaultText, ParameterExtras extras) override;
    SmartRef<Value> Invoke(SmartRef<DataInstance> instance) override;
    SmartRef<Value> Invoke(ErrorMode, SmartRef<DataInstance> instance) override;

    void Forget(int parameterIndex) { m_parameters.erase(parameterIndex); }

private:
    ~MethodImpl() override { m_db.Loaded<MethodImpl>().erase(GetId()); }

    SmartRef<ParameterInfo> ParameterAt(int index);
    SmartRef<ParameterInfo> Result() { return ParameterAt(0); }
    // One write of what `change` makes of the record. Fires the events for a new name and a new kind.
    bool Change(const std::function<void(MethodRecord&)>& change, bool replaced = false);
    bool Run(const SmartRef<DataInstance>& instance, SmartRef<Value>& result);

    std::map<int, ParameterImpl*> m_parameters;
};

// MemberCode::None for what is no single kind.
MemberCode CodeOf(MethodKind kind);

}  // namespace odb
