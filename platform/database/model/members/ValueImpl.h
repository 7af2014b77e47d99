// A value as it was when it was read.
#pragma once

#include "platform/database/Value.h"
#include "platform/database/model/members/PropertyImpl.h"

namespace odb {

class ValueImpl final : public Item<Value> {
public:
    // `source` is the property it was read from, if any. A single value from a collection property is a member.
    ValueImpl(DatabaseImpl& database, TypeName typeName, Cells cells, SmartRef<PropertyImpl> source);

    ObjectKind GetEClass() const override { return ObjectKind::Value; }
    // The name of the instance referred to, else the value as text.
    const char* GetName() override;
    bool IsCollection() override { return m_typeName.isCollection; }
    const char* TypeClassName() override { return m_typeName.cls.c_str(); }
    const char* TypeFamilyName() override { return m_typeName.family.c_str(); }
    DbType GetType() override { return m_code; }
    bool IsNil() override { return m_cells.empty(); }
    std::string GetValueAsString() override;
    SmartRef<DataInstance> GetDataInstance() override;
    SmartRef<Collection<Value>> GetValueCollection() override;
    SmartRef<PropertyInfo> GetPropertyInfo() override;

    const Cells& Content() const { return m_cells; }

private:
    const TypeName m_typeName;
    const DbType m_code;
    const Cells m_cells;
    const SmartRef<PropertyImpl> m_source;
    std::optional<std::string> m_name;
};

// Null unless the first cell refers to an instance that is still stored.
SmartRef<InstanceImpl> ReferencedInstance(DatabaseImpl& database, const Cells& cells);

}  // namespace odb
