#include "platform/database/model/classes/QueryImpl.h"

#include "platform/database/model/Snapshots.h"
#include "platform/database/script/Script.h"

namespace odb {

QueryImpl::QueryImpl(ClassImpl& cls, const std::string& condition) : Item(cls.Db()), m_class(&cls) {
    script::CheckCondition(condition, cls.Entry());
    m_condition = m_db.Keep(condition);
}

void QueryImpl::SetName(const char* name) {
    m_db.Read([&] {
        const std::string text(TextOf(name));
        m_name = m_db.Keep(text);
        m_db.Events().Raise(*this, DbEvent::Renamed, text);
    });
}

SmartRef<Collection<DataInstance>> QueryImpl::GetInstances() {
    return m_db.Read([&] {
        auto ids = std::make_shared<std::vector<Id>>(script::Select(m_db, m_class->Entry(), GetCondition()));
        return Make<InstanceSnapshot>(m_db, std::move(ids));
    });
}

}  // namespace odb
