#include "platform/database/model/Snapshots.h"

#include "platform/database/model/InstanceImpl.h"

namespace odb {

SmartRef<DataInstance> InstanceSnapshot::At(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return m_db.Read([&] { return m_db.InstanceFor((*m_ids)[index]); });
}

}  // namespace odb
