// The bases of the objects that belong to a database.
#pragma once

#include "platform/database/model/DatabaseImpl.h"

namespace odb {

template <class T, class... Arguments>
SmartRef<T> Make(Arguments&&... arguments) {
    return SmartRef<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

// A whole call that gives the object of the class which `find` returns, and fails when that is null.
SmartRef<ClassData> ClassObject(DatabaseImpl& database, const std::function<const ClassEntry*()>& find);

// Keeps its database object alive, so that it stays safe to call after Close.
template <class Interface>
class Item : public Interface {
public:
    SmartRef<ObjectDatabase> GetObjectDatabase() override { return &m_db; }
    DatabaseImpl& Db() const { return m_db; }

protected:
    explicit Item(DatabaseImpl& database) : m_db(database) { m_db.AddRef(); }
    ~Item() override { m_db.Release(); }

    DatabaseImpl& m_db;
};

// A family, class, property or method: an id, looked up in the current schema.
template <class Interface, class EntryType>
class SchemaItem : public Item<Interface> {
public:
    const char* GetName() override { return KeptText(&EntryType::name); }

    Id GetId() const { return m_id; }

    // Throws when the item has been deleted.
    const EntryType& Entry() {
        const std::shared_ptr<const Catalog>& schema = this->m_db.Schema();
        if (!Follow(schema)) throw ErrorInfo(Quoted(m_entry->name) + " has been deleted.");
        return *m_entry;
    }
    // The same, or else the entry as it was last seen: views still ask a deleted item for its name.
    const EntryType& LastKnown() noexcept {
        if (this->m_db.TrySchema()) Follow(this->m_db.Schema());
        return *m_entry;
    }

protected:
    SchemaItem(DatabaseImpl& database, Id id) : Item<Interface>(database), m_id(id) {
        if (!Follow(database.Schema())) throw ErrorInfo("The item has been deleted.");
    }

    // For the accessors that cannot fail.
    template <class Getter>
    auto Known(Getter getter) {
        const LayerLock lock;
        return std::invoke(getter, LastKnown());
    }
    template <class Getter>
    const char* KeptText(Getter getter) {
        const LayerLock lock;
        return this->m_db.Keep(std::invoke(getter, LastKnown()));
    }

private:
    bool Follow(const std::shared_ptr<const Catalog>& schema) {
        if (schema == m_schema) return true;
        const EntryType* entry = schema->Find<EntryType>(m_id);
        if (!entry) return false;
        m_schema = schema;
        m_entry = entry;
        return true;
    }

    const Id m_id;
    std::shared_ptr<const Catalog> m_schema;  // which m_entry points into
    const EntryType* m_entry = nullptr;
};

// What properties and methods answer alike.
template <class Interface, class EntryType>
class MemberItem : public SchemaItem<Interface, EntryType> {
public:
    SmartRef<ClassData> GetCls() override {
        return ClassObject(this->m_db, [&] { return this->Entry().owner; });
    }
    const char* GetClassName() override {
        return this->KeptText([](const EntryType& entry) { return entry.owner->name; });
    }
    const char* GetFamilyName() override {
        return this->KeptText([](const EntryType& entry) { return entry.owner->family->name; });
    }
    const char* propDescription() override { return this->KeptText(&EntryType::description); }

protected:
    using SchemaItem<Interface, EntryType>::SchemaItem;
};

}  // namespace odb
