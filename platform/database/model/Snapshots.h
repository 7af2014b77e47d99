// The collections that the model hands out.
#pragma once

#include "platform/database/DataInstance.h"
#include "platform/database/model/Item.h"

namespace odb {

template <class T, class Interface = Collection<T>>
class Snapshot : public Item<Interface> {
public:
    explicit Snapshot(DatabaseImpl& database) : Item<Interface>(database) {}

    int Count() const override { return static_cast<int>(m_members.size()); }
    SmartRef<T> At(int index) override { return index >= 0 && index < Count() ? m_members[index] : nullptr; }

    void Append(SmartRef<T> member) { m_members.push_back(std::move(member)); }

private:
    std::vector<SmartRef<T>> m_members;
};

template <class T>
class KeyedSnapshot final : public Snapshot<T, KeyedCollection<T>> {
public:
    using Snapshot<T, KeyedCollection<T>>::Snapshot;

    // `objectFor` gives null for an entry that is to be left out.
    template <class Entry, class ObjectFor>
    static SmartRef<KeyedCollection<T>> Of(DatabaseImpl& database, const std::vector<const Entry*>& entries,
                                           ObjectFor objectFor) {
        const auto snapshot = Make<KeyedSnapshot>(database);
        for (const Entry* entry : entries) {
            SmartRef<T> object = objectFor(*entry);
            if (object == nullptr) continue;
            snapshot->Append(std::move(object));
            snapshot->m_keys.push_back(database.Keep(entry->name));
        }
        return snapshot;
    }
    template <class Entry>
    static SmartRef<KeyedCollection<T>> Of(DatabaseImpl& database, const std::vector<const Entry*>& entries) {
        return Of(database, entries, [&](const Entry& entry) { return database.ObjectFor(entry); });
    }

    const char* KeyAt(int index) const override { return index >= 0 && index < this->Count() ? m_keys[index] : ""; }

private:
    std::vector<const char*> m_keys;
};

// Holds ids, and loads the instances when they are asked for.
class InstanceSnapshot final : public Item<Collection<DataInstance>> {
public:
    InstanceSnapshot(DatabaseImpl& database, IdList ids) : Item(database), m_ids(std::move(ids)) {}

    int Count() const override { return static_cast<int>(m_ids->size()); }
    SmartRef<DataInstance> At(int index) override;

private:
    void ReadAhead(std::size_t first);

    IdList m_ids;
    // Locking the file costs far more than reading an instance, so a walk loads several at a time.
    std::vector<ODBBaseClassPtr> m_ahead;
    std::size_t m_aheadEnd = 0;
};

}  // namespace odb
