// A condition bound to a class.
#pragma once

#include "platform/database/Query.h"
#include "platform/database/model/classes/ClassImpl.h"

namespace odb {

class QueryImpl final : public Item<Query> {
public:
    // Throws unless the condition compiles and fits the class.
    QueryImpl(ClassImpl& cls, const std::string& condition);

    ObjectKind GetEClass() const override { return ObjectKind::Query; }
    const char* GetName() override { return m_name; }
    void SetName(const char* name) override;
    SmartRef<ClassData> GetCls() override { return m_class; }
    const char* GetCondition() override { return m_condition; }
    SmartRef<Collection<DataInstance>> GetInstances() override;

private:
    const SmartRef<ClassImpl> m_class;
    // Kept by the database.
    std::atomic<const char*> m_name = "";
    std::atomic<const char*> m_condition = "";
};

}  // namespace odb
