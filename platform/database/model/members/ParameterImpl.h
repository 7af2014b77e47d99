// One entry of a method's parameter list, by position.
#pragma once

#include "platform/database/model/members/MethodImpl.h"

namespace odb {

class ParameterImpl final : public Item<ParameterInfo> {
public:
    ParameterImpl(MethodImpl& method, int index) : Item(method.Db()), m_method(&method), m_index(index) {}

    const char* GetName() override;
    bool IsCollection() override { return Record().typeName.isCollection; }
    const char* TypeClassName() override;
    const char* TypeFamilyName() override;
    DbType GetType(bool exact) override { return ValueType().Code(exact); }
    SmartRef<ClassData> GetClassData() override;
    int GetSize() override { return ValueType().size; }
    int GetScale() override { return ValueType().scale; }
    ParameterExtras GetExtras() override { return Record().extras; }
    const char* defaultValue() override { return Keep(Record().defaultText, ""); }
    bool SetValueAsString(const char* text) override;
    bool SetValueAsReference(SmartRef<DataInstance> instance) override;

private:
    ~ParameterImpl() override { m_method->Forget(m_index); }

    // Both are empty once the list has become shorter.
    ParameterRecord Record() const;
    Type ValueType() const;
    const char* Keep(const std::string& text, const char* ifEmpty);
    void SetArgument(Cells value);

    const SmartRef<MethodImpl> m_method;
    const int m_index;
};

}  // namespace odb
