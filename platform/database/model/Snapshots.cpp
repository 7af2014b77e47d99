/*
 * Loads the instances of a snapshot by index, singly for scattered reads and in blocks for a walk.
 */
#include "platform/database/model/Snapshots.h"

#include "platform/database/model/instances/InstanceImpl.h"

namespace odb {
namespace {

constexpr std::size_t kInstancesAhead = 64;

}  // namespace

SmartRef<DataInstance> InstanceSnapshot::At(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return m_db.Read([&] {
        const auto position = static_cast<std::size_t>(index);
        // The loaded block ends before m_aheadEnd. Adding its size to the position avoids an
        // unsigned subtraction.
        if (position >= m_aheadEnd || position + m_ahead.size() < m_aheadEnd) ReadAhead(position);
        return m_db.InstanceFor((*m_ids)[position]);
    });
}

void InstanceSnapshot::ReadAhead(std::size_t first) {
    // A walk shows when the read starts where the last block ended: index 0 loads one instance, 1
    // loads 1 to 64, and 65 the next 64.
    const bool walking = first == m_aheadEnd && !m_ahead.empty();
    const std::size_t count = std::min(walking ? kInstancesAhead : 1, m_ids->size() - first);
    std::vector<ODBBaseClassPtr> loaded;
    m_db.Storage().ReadTogether([&] {
        for (const Id id : std::span(*m_ids).subspan(first, count)) loaded.push_back(m_db.InstanceFor(id));
    });
    m_ahead = std::move(loaded);
    m_aheadEnd = first + count;
}

}  // namespace odb
