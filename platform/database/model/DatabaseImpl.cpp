/*
 * Carries out the public calls on a database: opening and closing it, finding its families,
 * classes and instances, and running transactions and savepoints. Work goes through Read, which
 * takes the lock, counts the nesting and turns exceptions into the last error. Events raised
 * meanwhile wait for the end of the outermost call and are delivered after the unlock. DropCaches
 * invalidates the schema and the instance lists together, and both are read again on next use.
 * After Close the object remains, but Read fails.
 */
#include "platform/database/model/DatabaseImpl.h"

#include "platform/database/model/Retraction.h"
#include "platform/database/model/Snapshots.h"
#include "platform/database/model/classes/ClassImpl.h"
#include "platform/database/model/classes/FamilyImpl.h"
#include "platform/database/model/classes/StandardSchema.h"
#include "platform/database/model/instances/InstanceImpl.h"
#include "platform/database/model/members/MethodImpl.h"
#include "platform/database/model/members/PropertyImpl.h"

SmartRef<ObjectDatabase> ObjectDatabase::Open(const std::string& path, const std::string& name) {
    const odb::LayerLock lock;
    // The creator's reference stays with the database itself until Close.
    return odb::Reporting([&] { return SmartRef<ObjectDatabase>(new odb::DatabaseImpl(path, name)); });
}

SmartRef<ObjectDatabase> ObjectDatabase::Create(const std::string& path, const std::string& name) {
    // If creation fails, Reporting gives false, so nothing is opened and the caller gets null with
    // the error set.
    return odb::Reporting([&] { odb::Store::Create(path, odb::WriteStandardSchema); }) ? Open(path, name) : nullptr;
}

DbSavepoint::DbSavepoint(SmartRef<ObjectDatabase> database) : m_database(std::move(database)) {
    if (const auto impl = m_database.As<odb::DatabaseImpl>()) {
        // Read gives 0 when this fails, so a token of 0 stands for no savepoint.
        m_token = impl->Read([&] { return impl->Scopes().OpenSavepoint(); });
    }
}

DbSavepoint::~DbSavepoint() {
    const auto impl = m_database.As<odb::DatabaseImpl>();
    // The token is tested first because impl may be null without one.
    if (m_token != 0 && impl->IsOpen()) impl->Read([&] { impl->Scopes().RollBack(m_token); });
}

bool DbSavepoint::Commit() {
    const auto impl = m_database.As<odb::DatabaseImpl>();
    if (!impl) HLI_SetErrorInfo(ErrorInfo("There is no database."));
    // The token is cleared before Commit runs, so the destructor will not roll back even if Commit
    // throws.
    return impl && impl->Read([&] { impl->Scopes().Commit(std::exchange(m_token, 0)); });
}

namespace odb {

// Events wait while a savepoint is open, since its writes may still be rolled back. They are taken
// under the lock but delivered after its release, and the depth drops first, so a call made by a
// handler can be an outermost one again.
DatabaseImpl::Call::~Call() {
    const bool due = m_database.m_callDepth == 1 && m_database.m_transactions && !m_database.Scopes().InSavepoint();
    // The caller has yet to read why its writes were lost, whatever calls fail while they are retracted.
    std::optional<ErrorInfo> loss;
    if (due && !m_database.m_undone.empty() && HLI_GetErrorInfo()) loss = *HLI_GetErrorInfo();
    Notifier::Events events = due ? m_database.TakeDueEvents() : Notifier::Events{};
    // Up to here, callers may have been using entries of schemas that were replaced during the
    // call.
    if (--m_database.m_callDepth == 0) m_database.m_retiredSchemas.clear();
    m_lock.unlock();
    if (!events.empty()) m_database.m_notifier.Deliver(std::move(events));
    if (loss) HLI_SetErrorInfo(*loss);
}

Notifier::Events DatabaseImpl::TakeDueEvents() {
    if (m_transactions->AwaitsCommit() && !m_notifier.Held().empty()) {
        // These events are about to go out although their writes can still be lost. If that
        // happens, the copy joins m_undone in reverse, so that e1, e2, e3 becomes e3, e2, e1.
        m_transactions->OnOutcome([this, told = m_notifier.Held()](bool kept) {
            if (!kept) m_undone.insert(m_undone.end(), told.rbegin(), told.rend());
        });
    }
    // The list is emptied first, so whatever is added during the work is kept for the next time.
    if (!m_undone.empty()) Retract(*this, std::exchange(m_undone, {}));
    return m_notifier.TakeDue();
}

// Members are built in the order of their declaration: the store first, because the identity and
// the schema are read from it, and the transactions after the store and the notifier that they are
// given.
DatabaseImpl::DatabaseImpl(const std::string& path, const std::string& name)
    : m_path(path),
      m_name(name),
      m_store(std::in_place, path),
      m_texts(m_store->Identity()),
      m_schema(std::make_shared<Catalog>(m_store->ReadSchema())),
      m_transactions(std::in_place, *m_store, m_notifier, [this] { DropCaches(); }) {}

// Takes effect once; a second call returns immediately. `self` takes over the creator's reference.
// It is declared before the final lock and so released after it, which keeps the object from being
// destroyed here while the lock is held.
void DatabaseImpl::Close() {
    if (const LayerLock lock; std::exchange(m_closing, true)) return;
    const auto self = SmartRef<DatabaseImpl>::Adopt(this);
    m_thread.StopThreadSynchronous();
    Read([&] { m_transactions->EndAll(); });
    // Handlers may still read. The database's own go first, and empty whole views.
    DoNotifications(DbEvent::Disconnected);
    Read([&] {
        m_notifier.RaiseWhere<ODBBaseClass>([&](ODBBaseClass& object) { return &object != this; },
                                            DbEvent::Disconnected);
    });
    m_thread.EndThread();

    const LayerLock lock;
    // Handlers may have started transactions since the first EndAll. Reporting keeps a failure
    // here from stopping the teardown. The transactions go before the store because they were
    // built on it.
    Reporting([&] { m_transactions->EndAll(); });
    m_notifier.Close();
    m_undone.clear();
    DropCaches();
    m_transactions.reset();
    m_store.reset();
}

bool DatabaseImpl::IsOpen() const {
    const LayerLock lock;
    return m_store.has_value();
}

SmartRef<KeyedCollection<FamilyData>> DatabaseImpl::GetFamilyDataKeyedCollection() {
    return Read([&] { return KeyedSnapshot<FamilyData>::Of(*this, Schema()->Families()); });
}

SmartRef<FamilyData> DatabaseImpl::GetFamilyData(const char* family) {
    return Read([&] {
        const FamilyEntry* entry = FindByName(Schema()->Families(), TextOf(family));
        if (!entry) throw ErrorInfo("There is no class family " + Quoted(TextOf(family)) + ".");
        return ObjectFor(*entry);
    });
}

SmartRef<ClassData> DatabaseImpl::GetClassData(const char* family, const char* className) {
    const SmartRef<FamilyData> found = GetFamilyData(family);
    return found ? found->GetClassData(className) : nullptr;
}

SmartRef<DataInstance> DatabaseImpl::FindInstance(const char* oid) {
    return Read([&] {
        // A text that is no oid and an id that is not stored end in the same error.
        const std::optional<Id> id = m_texts.ParseOid(TextOf(oid));
        SmartRef<InstanceImpl> instance = id ? InstanceFor(*id) : nullptr;
        if (instance == nullptr) throw ErrorInfo("There is no object with the id " + Quoted(TextOf(oid)) + ".");
        return instance;
    });
}

bool DatabaseImpl::PropertyBelongsToClass(SmartRef<ClassData> cls, SmartRef<PropertyInfo> property) {
    // Tests the class that the property was defined in, so inherited properties count, and so does
    // one that the class refines.
    return Read([&] { return Own<ClassImpl>(cls).Entry().IsA(Own<PropertyImpl>(property).Entry().classId); });
}

void DatabaseImpl::DoNotifications(DbEvent event) {
    Read([&] { m_notifier.Raise(*this, event); });
}

int DatabaseImpl::StartLogicalTransaction(TransactionLevel level) {
    return Read([&] { return m_transactions->Start(level, /*isUser=*/false); });
}

bool DatabaseImpl::EndLogicalTransaction(int token) {
    return Read([&] { m_transactions->End(token); });
}

bool DatabaseImpl::StartUserTransaction(TransactionLevel level) {
    return Read([&] { m_transactions->Start(level, /*isUser=*/true); });
}

bool DatabaseImpl::CommitUserTransaction() {
    return Read([&] { m_transactions->EndLastUser(); });
}

bool DatabaseImpl::Watch(ODBBaseClass& object, bool on, const Registration& registration) {
    // Removal goes around Read, so it does not need an open database and sends out no waiting
    // events.
    if (!on) {
        const LayerLock lock;
        m_notifier.Remove(object, registration);
        return true;
    }
    return Read([&] {
        if (!registration.callback) throw ErrorInfo("A notification needs a callback.");
        m_notifier.Add(object, registration);
    });
}

const std::shared_ptr<const Catalog>& DatabaseImpl::Schema() {
    // If the read throws, m_schema stays null and the next call tries again. The reference
    // returned is to the member itself, which DropCaches empties, so copy the pointer to keep a
    // schema beyond that.
    if (!m_schema) {
        RequireOpen();
        m_schema = std::make_shared<Catalog>(m_store->ReadSchema());
    }
    return m_schema;
}

const Catalog* DatabaseImpl::TrySchema() noexcept {
    try {
        return m_store ? Schema().get() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void DatabaseImpl::DropCaches() {
    // Retired instead of freed, because calls still running may hold pointers to its entries.
    if (m_schema) m_retiredSchemas.push_back(std::exchange(m_schema, nullptr));
    DropInstanceLists();
    ++m_epoch;
}

template <class Impl, class Entry>
SmartRef<Impl> DatabaseImpl::Shared(const Entry& entry) {
    // The map holds plain pointers, which keep nothing alive. A new object is entered only once
    // its constructor has succeeded.
    if (const auto found = Loaded<Impl>().find(entry.id); found != Loaded<Impl>().end()) return found->second;
    auto object = Make<Impl>(*this, entry.id);
    Loaded<Impl>()[entry.id] = object.Get();
    return object;
}

SmartRef<FamilyImpl> DatabaseImpl::ObjectFor(const FamilyEntry& entry) {
    return Shared<FamilyImpl>(entry);
}

SmartRef<ClassImpl> DatabaseImpl::ObjectFor(const ClassEntry& entry) {
    return Shared<ClassImpl>(entry);
}

SmartRef<PropertyImpl> DatabaseImpl::ObjectFor(const PropertyEntry& entry) {
    return Shared<PropertyImpl>(entry);
}

SmartRef<MethodImpl> DatabaseImpl::ObjectFor(const MethodEntry& entry) {
    return Shared<MethodImpl>(entry);
}

SmartRef<InstanceImpl> DatabaseImpl::InstanceFor(Id id) {
    auto& loaded = Loaded<InstanceImpl>();
    // An object in memory answers for its id without a look at the store, also when it no longer
    // exists.
    if (const auto found = loaded.find(id); found != loaded.end())
        return found->second->Exists() ? found->second : nullptr;
    std::optional<InstanceRecord> record = m_store->ReadInstance(id);
    if (!record) return nullptr;
    return Make<InstanceImpl>(ObjectFor(ClassOfStored(record->classId)), id, std::move(record->values));
}

IdList DatabaseImpl::InstanceIds(const ClassEntry& cls, bool ownOnly) {
    IdList& list = m_instanceLists[{cls.id, ownOnly}];
    // If the read throws, the entry stays null and is filled next time. Callers share the list, so
    // theirs survives a dropped cache.
    if (!list) list = ReadInstanceIds(cls, ownOnly, Store::kAllInstances);
    return list;
}

IdList DatabaseImpl::ReadInstanceIds(const ClassEntry& cls, bool ownOnly, int limit) {
    std::vector<Id> ids;
    for (const ClassEntry* each : cls.branch) {
        if (ownOnly && each != &cls) continue;
        // Merging needs both parts in ascending order. {2, 7} so far and {3, 9} from the next
        // class give {2, 3, 7, 9}, which a limit of 3 cuts to {2, 3, 7}. The cut waits for the
        // last class, which may hold smaller ids.
        const auto sorted = static_cast<std::ptrdiff_t>(ids.size());
        m_store->ReadInstanceIds(each->id, ids, limit);
        std::inplace_merge(ids.begin(), ids.begin() + sorted, ids.end());
    }
    if (std::ssize(ids) > limit) ids.resize(limit);
    return std::make_shared<std::vector<Id>>(std::move(ids));
}

void DatabaseImpl::CheckValue(const Scalar& value, const Type& type) {
    const auto* reference = std::get_if<Reference>(&value);
    const auto* bytes = std::get_if<Bytes>(&value);
    // Tested both ways: a reference for a text type is refused, and so is a text for a reference
    // type.
    if (type.IsReference() != (reference != nullptr) || (type.code == DbType::ByteSequence) != (bytes != nullptr)) {
        throw ErrorInfo("The value is not of the right type.");
    }
    if (bytes && bytes->empty()) throw ErrorInfo("An empty byte sequence can only be stored as NIL.");
    if (const auto* text = std::get_if<std::string>(&value); text && type.code == DbType::String) {
        // A size of 0 or less sets no limit. With size 10, a text of length 11 is refused.
        if (type.size > 0 && text->size() > static_cast<std::size_t>(type.size)) {
            throw ErrorInfo("The text is longer than " + std::to_string(type.size) + " characters.");
        }
    }
    if (!reference) return;
    const Id classId = m_store->ClassOfInstance(reference->id);
    if (classId == 0) throw ErrorInfo("The object referred to is not stored in the database.");
    if (!type.cls) throw ErrorInfo("The class of the reference has been deleted.");
    // Compared by id, not by pointer: ClassOfStored may have loaded a newer schema, where the same
    // class is another entry. type.cls stays readable because the old schema is only retired.
    if (!ClassOfStored(classId).IsA(type.cls->id)) {
        throw ErrorInfo("The object is not of the class " + Quoted(type.cls->name) + ".");
    }
}

void DatabaseImpl::RequireOpen() const {
    if (!m_store) throw ErrorInfo("The database has been disconnected.");
}

const ClassEntry& DatabaseImpl::ClassOfStored(Id classId) {
    // Another process may have made the class since the schema was read.
    if (!Schema()->Find<ClassEntry>(classId)) DropCaches();
    const ClassEntry* cls = Schema()->Find<ClassEntry>(classId);
    // Still unknown after a fresh read, so the stored instance names a class that the schema does
    // not have.
    if (!cls) throw ErrorInfo("The database file is damaged.", /*fromStorage=*/true);
    return *cls;
}

}  // namespace odb
