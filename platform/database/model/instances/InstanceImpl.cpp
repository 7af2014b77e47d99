#include "platform/database/model/instances/InstanceImpl.h"

#include "platform/database/model/Snapshots.h"
#include "platform/database/model/members/MethodImpl.h"
#include "platform/database/model/members/PropertyImpl.h"

namespace odb {
namespace {

constexpr std::uint64_t kNeverRead = 0;

bool AgreeInType(const PropertyEntry& from, const PropertyEntry& to) {
    if (from.typeName == to.typeName) return true;
    return from.type.isCollection == to.type.isCollection && from.type.cls && to.type.cls &&
           from.type.cls->IsA(to.type.cls->id);
}

template <class Member>
const Member& MemberNamed(const ClassEntry& cls, const std::vector<const Member*>& members, const char* name) {
    const Member* member = FindByName(members, TextOf(name));
    if (!member) throw ErrorInfo("The class " + Quoted(cls.name) + " has no member " + Quoted(TextOf(name)) + ".");
    return *member;
}

}  // namespace

InstanceImpl::InstanceImpl(SmartRef<ClassImpl> cls, Id id, Values values)
    : Item(cls->Db()), m_class(std::move(cls)), m_id(id), m_values(std::move(values)), m_epoch(m_db.Epoch()) {
    if (!IsDraft()) m_db.Loaded<InstanceImpl>()[id] = this;
}

InstanceImpl::~InstanceImpl() {
    if (!IsDraft()) m_db.Loaded<InstanceImpl>().erase(m_id);
}

const char* InstanceImpl::GetName() {
    const LayerLock lock;
    // A deleted or disconnected instance keeps the name that it had last.
    if (m_db.IsOpen()) m_db.Read([&] { Exists(); });
    const PropertyEntry* naming = m_class->LastKnown().naming;
    if (!naming) return Identity() == kUnstored ? "" : GetOID();
    const Cells& name = m_values.Of(naming->id);
    return name.empty() ? "" : Keep(m_db.Texts().Format(name, naming->type));
}

bool InstanceImpl::GetAllValues() {
    return m_db.Read([&] { RequireExists(); });
}

bool InstanceImpl::CanBeDropped(SmartRef<ClassData> cls) {
    return m_db.Read([&] {
        const ClassEntry& own = m_class->Entry();
        const ClassEntry& other = m_db.Own<ClassImpl>(cls).Entry();
        return own.mediaType == other.mediaType && std::ranges::all_of(own.properties, [&](const PropertyEntry* from) {
                   const PropertyEntry* to = FindByName(other.properties, from->name);
                   return !to || AgreeInType(*from, *to);
               });
    });
}

bool InstanceImpl::CanBeDropped(const char* family, const char* className) {
    const SmartRef<ClassData> cls = m_db.GetClassData(family, className);
    return cls && CanBeDropped(cls);
}

const char* InstanceImpl::GetOID() {
    const LayerLock lock;
    return Identity() == kUnstored ? nullptr : Keep(m_db.Texts().Oid(Identity()));
}

bool InstanceImpl::ValidOID() {
    return m_db.Read([&] { return m_target != nullptr ? m_target->Exists() : !IsDraft() && Exists(); });
}

bool InstanceImpl::ValidateOID() {
    return m_db.Read([&] {
        if (Identity() == kUnstored) return false;
        const bool stored = m_db.Storage().ClassOfInstance(Identity()) != 0;
        if (!stored) m_epoch = kNeverRead;
        return stored;
    });
}

Readiness InstanceImpl::ReadyToGo() {
    return m_db.Read([&] {
        (m_target == nullptr ? this : m_target.Get())->RequireExists();
        for (const PropertyEntry* property : m_class->BuiltEntry().properties) {
            if (property->isClassProperty) continue;
            if (const std::string objection = Objection(*property, StorableValueOf(*property)); !objection.empty()) {
                HLI_SetErrorInfo(ErrorInfo(objection));
                return Readiness::Incomplete;
            }
        }
        return Readiness::Storable;
    });
}

int InstanceImpl::Add() {
    return m_db.Write([&] { Insert(); }) ? 0 : 1;
}

bool InstanceImpl::Update() {
    return m_db.Read([&] {
        if (!IsDraft()) return RequireExists();
        m_db.Atomically([&] { m_target == nullptr ? Insert() : WriteOverTarget(); });
    });
}

bool InstanceImpl::Erase() {
    return m_db.Write([&] {
        if (IsDraft()) throw ErrorInfo("The object is not stored in the database.");
        RequireExists();
        std::vector<Slot> references = m_db.Storage().DeleteInstance(m_id);
        m_db.DropCaches();
        m_db.Events().Raise(*this, DbEvent::InstanceDeleted, ODBBaseClassPtr(this));
        RaiseOnSlots(m_db, std::move(references), DbEvent::ValueChanged);
    });
}

SmartRef<DataInstance> InstanceImpl::Clone(SmartRef<ClassData> cls) {
    return m_db.Read([&] {
        const SmartRef<InstanceImpl> clone = (cls == nullptr ? *m_class : m_db.Own<ClassImpl>(cls)).NewDraft();
        CopyInto(*clone);
        return clone;
    });
}

SmartRef<DataInstance> InstanceImpl::Copy(SmartRef<DataInstance> target) {
    return m_db.Read([&] {
        InstanceImpl& stored = m_db.Own<InstanceImpl>(target);
        if (stored.IsDraft()) throw ErrorInfo("The object to be overwritten is not stored in the database.");
        stored.RequireExists();
        const auto draft = Make<InstanceImpl>(stored.m_class, kUnstored, stored.m_values);
        draft->m_target = &stored;
        if (!IsMultimedia()) draft->m_content = stored.ReadContent();
        CopyInto(*draft);
        return draft;
    });
}

SmartRef<KeyedCollection<PropertyInfo>> InstanceImpl::GetProperties(bool inherited, PropertyScope scope) {
    return m_db.Read([&] {
        const ClassEntry& cls = m_class->Entry();
        return KeyedSnapshot<PropertyInfo>::Of(
            m_db, inherited ? cls.properties : cls.ownProperties,
            [&](const PropertyEntry& property) { return property.Scope() & scope ? PropertyFor(property) : nullptr; });
    });
}

SmartRef<PropertyInfo> InstanceImpl::GetPropertyInfo(const char* name) {
    return m_db.Read([&] {
        const ClassEntry& cls = m_class->Entry();
        return SmartRef<PropertyInfo>::Adopt(PropertyFor(MemberNamed(cls, cls.properties, name)).Detach());
    });
}

SmartRef<MethodInfo> InstanceImpl::GetMethodInfo(const char* name) {
    return m_db.Read([&] { return m_db.ObjectFor(MemberNamed(m_class->Entry(), m_class->Entry().methods, name)); });
}

SmartRef<PropertyInfo> InstanceImpl::MakePropertyInfo(const char* name, const char* memberFamily,
                                                      const char* memberClass) {
    return m_db.Read([&] {
        const PropertyEntry& property = MemberNamed(m_class->Entry(), m_class->Entry().properties, name);
        const ClassEntry* wanted = m_db.Schema()->FindClass(TextOf(memberFamily), TextOf(memberClass));
        if (!property.type.isCollection || !wanted || !property.type.cls || !property.type.cls->IsA(wanted->id)) {
            throw ErrorInfo(Quoted(property.name) + " is not a collection of " + Quoted(TextOf(memberClass)) + ".");
        }
        return PropertyFor(property);
    });
}

bool InstanceImpl::Invalidate(int requestId, InvalidateScope) {
    return m_db.Read([&] {
        static int counter = 0;
        counter = std::max(counter + 1, requestId);
        m_db.DropCaches();
        m_db.Events().Raise(*this, DbEvent::InstanceInvalidated, counter);
    });
}

bool InstanceImpl::Exists() {
    if (IsDraft()) return true;
    if (m_epoch != m_db.Epoch()) {
        std::optional<InstanceRecord> record = m_db.Storage().ReadInstance(m_id);
        m_exists = record.has_value();
        if (record) m_values = std::move(record->values);
        m_epoch = m_db.Epoch();
    }
    return m_exists;
}

const Cells& InstanceImpl::ValueOf(const PropertyEntry& property) {
    RequireExists();
    return m_values.Of(property.id);
}

void InstanceImpl::Write(const PropertyEntry& property, ValueEdit edit) {
    const ClassEntry& cls = m_class->Entry();
    if (std::ranges::count(cls.properties, property.id, &PropertyEntry::id) == 0) {
        throw ErrorInfo("The class " + Quoted(cls.name) + " no longer has the property " + Quoted(property.name) + ".");
    }
    RequireExists();
    if (!IsDraft()) {
        m_db.Storage().WriteValue({m_id, property.id}, edit, property.IsKey());
    } else if (m_db.Scopes().InSavepoint()) {
        m_db.Scopes().OnOutcome([self = SmartRef(this), id = property.id, before = ValueOf(property)](bool kept) {
            if (!kept) self->m_values.Edit(id) = before;
        });
    }
    Cells& value = m_values.Edit(property.id);
    ApplyEdit(std::move(edit), value);
    // The rollback that follows a refusal also drops the cached values.
    if (const std::string objection = IsDraft() ? "" : Objection(property, value); !objection.empty())
        throw ErrorInfo(objection);

    for (PropertyImpl* object : m_properties) {
        if (object->GetId() == property.id) m_db.Events().Raise(*object, DbEvent::ValueChanged);
    }
    if (cls.naming && cls.naming->id == property.id) RaiseRenamed();
}

void InstanceImpl::Insert() {
    if (Identity() != kUnstored) throw ErrorInfo("The object has been stored before.");
    const ClassEntry& cls = m_class->BuiltEntry();
    Store& store = m_db.Storage();
    const Id id = store.NewId();
    store.InsertInstance(id, cls.id);
    for (const PropertyEntry* property : cls.properties) {
        if (property->isClassProperty) continue;
        const Cells& value = StorableValueOf(*property);
        if (const std::string objection = Objection(*property, value); !objection.empty()) throw ErrorInfo(objection);
        for (const Cell& cell : value) store.PutCell({id, property->id}, cell, property->IsKey());
    }
    if (m_content) store.WriteContent(id, *m_content);

    // By id, so that a long transaction does not keep all its instances in memory.
    m_db.Scopes().OnOutcome([database = &m_db, id](bool kept) {
        const auto& loaded = database->Loaded<InstanceImpl>();
        if (const auto found = loaded.find(id); found != loaded.end()) found->second->SettleInsert(kept);
    });
    m_db.Loaded<InstanceImpl>()[id] = this;
    m_id = id;
    m_beforeInsert = Draft{std::exchange(m_values, {}), std::exchange(m_content, std::nullopt)};
    m_epoch = kNeverRead;
    m_db.DropInstanceLists();
    if (m_db.Events().IsWatched(*m_class)) m_db.Events().Raise(*m_class, DbEvent::InstanceAdded, ODBBaseClassPtr(this));
}

SmartRef<PropertyImpl> InstanceImpl::PropertyFor(const PropertyEntry& property) {
    if (const auto found = std::ranges::find(m_properties, property.id, &PropertyImpl::GetId);
        found != m_properties.end()) {
        return *found;
    }
    auto object = Make<PropertyImpl>(*this, property.id);
    m_properties.push_back(object.Get());
    return object;
}

void InstanceImpl::RequireExists() {
    if (!Exists()) throw ErrorInfo("The object has been deleted.");
}

const char* InstanceImpl::Keep(const std::string& text) {
    const auto found = std::ranges::find(m_keptTexts, text);
    return (found != m_keptTexts.end() ? *found : m_keptTexts.emplace_front(text)).c_str();
}

std::string InstanceImpl::Objection(const PropertyEntry& property, const Cells& value) {
    if (value.empty()) return property.mandatory ? "The property " + Quoted(property.name) + " must have a value." : "";
    if (property.IsKey() && m_db.Storage().IsValueTaken({Identity(), property.id}, value.front().value)) {
        return "Another object has the same value in the unique property " + Quoted(property.name) + ".";
    }
    return {};
}

const Cells& InstanceImpl::StorableValueOf(const PropertyEntry& property) {
    if (IsDraft() && property.type.IsReference()) {
        std::erase_if(m_values.Edit(property.id), [&](const Cell& cell) {
            const auto* reference = std::get_if<Reference>(&cell.value);
            return !reference || m_db.Storage().ClassOfInstance(reference->id) == 0;
        });
    }
    return ValueOf(property);
}

void InstanceImpl::SettleInsert(bool kept) {
    // Without a draft this is a later object for the same id, and finds out by itself that it is gone.
    if (!kept && m_beforeInsert) {
        m_db.Loaded<InstanceImpl>().erase(std::exchange(m_id, kUnstored));
        m_values = std::move(m_beforeInsert->values);
        m_content = std::move(m_beforeInsert->content);
    }
    m_beforeInsert.reset();
}

void InstanceImpl::WriteOverTarget() {
    for (const PropertyEntry* property : m_class->BuiltEntry().properties) {
        if (property->isClassProperty) continue;
        const Cells& value = StorableValueOf(*property);
        if (value != m_target->ValueOf(*property)) m_target->Write(*property, {.clear = true, .put = value});
    }
    m_target->RequireExists();
    if (IsMultimedia()) m_target->StoreContent(m_content);
}

void InstanceImpl::CopyInto(InstanceImpl& draft) {
    RequireExists();
    const ClassEntry& own = m_class->Entry();
    for (const PropertyEntry* to : draft.m_class->Entry().properties) {
        const PropertyEntry* from = FindByName(own.properties, to->name);
        if (!from || from->isClassProperty || to->isClassProperty || !AgreeInType(*from, *to)) continue;
        draft.m_values.Edit(to->id) = ValueOf(*from);
    }
    // Read now: a replacement deletes this instance before it stores the copy.
    if (IsMultimedia() && draft.IsMultimedia()) draft.m_content = ReadContent();
}

void InstanceImpl::RaiseRenamed() {
    if (m_db.Events().IsWatched(*this)) m_db.Events().Raise(*this, DbEvent::Renamed, std::string(GetName()));
}

}  // namespace odb
