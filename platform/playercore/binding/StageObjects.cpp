#include "platform/playercore/binding/StageObjects.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/playercore/binding/BoundValues.h"

namespace core {
namespace {

std::unique_ptr<const CVAROObj> MakeRecord(const KFObject& object) {
    const std::optional<Binding> binding = BindingOf(object);
    if (!binding) return nullptr;
    if (binding->IsAnchor()) return std::make_unique<CAnchor>(object.Id(), *binding);
    return std::make_unique<CVAROObj>(object.Id(), *binding);
}

}  // namespace

void StageObjects::Add(const KFObject& object) {
    const std::scoped_lock lock(m_lock);
    Entry& entry = m_entries[&object];
    Retire(entry);
    entry = {object.Id(), object.Name(), MakeRecord(object)};
}

void StageObjects::Update(const KFObject& object) {
    const std::scoped_lock lock(m_lock);
    if (m_entries.contains(&object)) Add(object);
}

void StageObjects::Remove(const KFObject& object) {
    const std::scoped_lock lock(m_lock);
    if (auto removed = m_entries.extract(&object)) Retire(removed.mapped());
}

void StageObjects::FreeOldRecords() {
    const std::scoped_lock lock(m_lock);
    m_oldRecords.clear();
}

std::string StageObjects::NameOf(DWORD id) const {
    const std::scoped_lock lock(m_lock);
    const Entry* entry = Find(id);
    return entry ? entry->name : "";
}

const CVAROObj* StageObjects::RecordOf(DWORD id) const {
    const std::scoped_lock lock(m_lock);
    const Entry* entry = Find(id);
    return entry ? entry->record.get() : nullptr;
}

const CAnchor* StageObjects::AnchorOf(const CVAROObj& placeholder) const {
    const Binding& binding = placeholder.GetBinding();
    if (binding.anchorId == 0) return nullptr;

    const std::scoped_lock lock(m_lock);
    // When an import has renumbered the anchor, any with the same source will do.
    const CAnchor* substitute = nullptr;
    for (const auto& [object, entry] : m_entries) {
        const auto* anchor = dynamic_cast<const CAnchor*>(entry.record.get());
        if (!anchor || anchor->GetBinding().source != binding.source) continue;
        if (entry.id == binding.anchorId) return anchor;
        if (!substitute || entry.id < substitute->GetObjectId()) substitute = anchor;
    }
    return substitute;
}

std::vector<const CVAROObj*> StageObjects::PlaceholdersOf(const CAnchor& anchor) const {
    const std::scoped_lock lock(m_lock);
    std::vector<const CVAROObj*> placeholders;
    for (const auto& [object, entry] : m_entries) {
        if (!entry.record || entry.record->GetBinding().source != anchor.GetBinding().source) continue;
        const CAnchor* parent = AnchorOf(*entry.record);
        if (parent && parent->GetObjectId() == anchor.GetObjectId()) placeholders.push_back(entry.record.get());
    }
    std::ranges::sort(placeholders, {}, &CVAROObj::GetObjectId);
    return placeholders;
}

const StageObjects::Entry* StageObjects::Find(DWORD id) const {
    const auto found = std::ranges::find(m_entries, id, [](const auto& pair) { return pair.second.id; });
    return id != 0 && found != m_entries.end() ? &found->second : nullptr;
}

void StageObjects::Retire(Entry& entry) {
    if (entry.record) m_oldRecords.push_back(std::move(entry.record));
}

StageObjects& GetStageObjects() {
    static StageObjects objects;
    return objects;
}

}  // namespace core
