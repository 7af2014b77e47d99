// An open database: its file, its caches, and the way in for every call of its objects.
//
// The interface methods of the model wrap their work in Read or Write, which lock and turn an exception into the last
// error. Everything else in the model expects the lock to be held, and throws ErrorInfo.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/database/DBThrd.h"
#include "platform/database/ObjectDatabase.h"
#include "platform/database/model/Catalog.h"
#include "platform/database/model/LayerLock.h"
#include "platform/database/model/Names.h"
#include "platform/database/model/Transactions.h"
#include "platform/database/model/ValueText.h"

namespace odb {

class ClassImpl;
class FamilyImpl;
class InstanceImpl;
class MethodImpl;
class PropertyImpl;

using IdList = std::shared_ptr<const std::vector<Id>>;

// Runs `work`, and reports an exception as the last error and an empty result. Work without a result gives true.
template <class Work>
auto Reporting(Work&& work) {
    constexpr bool kNoResult = std::is_void_v<std::invoke_result_t<Work>>;
    using Result = std::conditional_t<kNoResult, bool, std::invoke_result_t<Work>>;
    try {
        if constexpr (kNoResult) {
            work();
            return true;
        } else {
            return work();
        }
    } catch (const ErrorInfo& error) {
        HLI_SetErrorInfo(error);
    } catch (const std::bad_alloc&) {
        HLI_SetErrorInfo(ErrorInfo("There is not enough memory."));
    } catch (const std::exception& error) {
        HLI_SetErrorInfo(ErrorInfo(error.what()));
    }
    return Result{};
}

class DatabaseImpl final : public ObjectDatabase {
public:
    DatabaseImpl(const std::string& path, const std::string& name);

    ObjectKind GetEClass() const override { return ObjectKind::Database; }
    const char* GetName() override { return m_name.c_str(); }
    SmartRef<ObjectDatabase> GetObjectDatabase() override { return this; }
    void Close() override;
    bool IsOpen() const override;
    const std::string& GetPath() const override { return m_path; }
    DBThrd* GetDBThread() override { return &m_thread; }
    SmartRef<KeyedCollection<FamilyData>> GetFamilyDataKeyedCollection() override;
    SmartRef<FamilyData> GetFamilyData(const char* family) override;
    SmartRef<ClassData> GetClassData(const char* family, const char* className) override;
    SmartRef<DataInstance> FindInstance(const char* oid) override;
    bool PropertyBelongsToClass(SmartRef<ClassData> cls, SmartRef<PropertyInfo> property) override;
    void DoNotifications(DbEvent event) override;
    int StartLogicalTransaction(TransactionLevel level) override;
    bool EndLogicalTransaction(int token) override;
    bool StartUserTransaction(TransactionLevel level) override;
    bool CommitUserTransaction() override;

    bool Watch(ODBBaseClass& object, bool on, const Registration& registration);

    // Also for work that changes no more than memory. Events go out when the outermost call ends.
    template <class Work>
    auto Read(Work&& work) {
        const Call call(*this);
        return Reporting([&] {
            RequireOpen();
            return work();
        });
    }
    template <class Work>
    auto Write(Work&& work) {
        return Read([&] { return Atomically(work); });
    }
    // One all-or-nothing write to the store.
    template <class Work>
    auto Atomically(Work&& work) {
        SavepointScope savepoint(*m_transactions);
        m_transactions->PrepareWrite();
        if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
            work();
            savepoint.Commit();
        } else {
            auto result = work();
            savepoint.Commit();
            return result;
        }
    }

    // The implementation behind an argument. Refuses null, a dead handle and an object of another database.
    template <class Impl, class Interface>
    Impl& Own(const SmartRef<Interface>& handle) {
        Impl* object = handle.template As<Impl>().Get();
        if (!object) throw ErrorInfo("An object that the call needs is missing.");
        if (&object->Db() != this) throw ErrorInfo("The object belongs to another database.");
        return *object;
    }

    Store& Storage() { return *m_store; }
    Transactions& Scopes() { return *m_transactions; }
    Notifier& Events() { return m_notifier; }
    const ValueText& Texts() const { return m_texts; }

    // Its entries stay valid until the outermost call ends, also when the schema changes meanwhile.
    const std::shared_ptr<const Catalog>& Schema();
    // The schema as it is now, or null when it cannot be read. Reports nothing.
    const Catalog* TrySchema() noexcept;
    // After a write that changes the schema or more than one instance, and when the file may have changed.
    void DropCaches();
    // Rises with each DropCaches; values read under an older one are stale.
    std::uint64_t Epoch() const { return m_epoch; }

    // A copy that lives as long as the database.
    const char* Keep(const std::string& text) { return m_keptTexts.insert(text).first->c_str(); }

    // The one object for an item.
    SmartRef<FamilyImpl> ObjectFor(const FamilyEntry& entry);
    SmartRef<ClassImpl> ObjectFor(const ClassEntry& entry);
    SmartRef<PropertyImpl> ObjectFor(const PropertyEntry& entry);
    SmartRef<MethodImpl> ObjectFor(const MethodEntry& entry);
    // Null when it is not stored.
    SmartRef<InstanceImpl> InstanceFor(Id id);
    // The objects in memory. They take themselves out when they die.
    template <class Impl>
    std::unordered_map<Id, Impl*>& Loaded() {
        return std::get<std::unordered_map<Id, Impl*>>(m_loaded);
    }

    IdList InstanceIds(const ClassEntry& cls, bool ownOnly);
    // The first `limit` of them, read afresh.
    IdList ReadInstanceIds(const ClassEntry& cls, bool ownOnly, int limit);
    void DropInstanceLists() { m_instanceLists.clear(); }

    // Refuses a value that is too long for the type, or refers to something that is not stored or of another class.
    void CheckValue(const Scalar& value, const Type& type);
    // The arguments set for a method's next run, by parameter index.
    std::map<int, Cells>& ArgumentsOf(Id method) { return m_arguments[method]; }

private:
    class Call {
    public:
        explicit Call(DatabaseImpl& database) : m_database(database) { ++database.m_callDepth; }
        ~Call();

    private:
        LayerLock m_lock;
        DatabaseImpl& m_database;
    };

    ~DatabaseImpl() override = default;
    void RequireOpen() const;
    Notifier::Events TakeDueEvents();
    template <class Impl, class Entry>
    SmartRef<Impl> Shared(const Entry& entry);
    const ClassEntry& ClassOfStored(Id classId);

    const std::string m_path;
    const std::string m_name;
    std::optional<Store> m_store;  // empty once closed
    const ValueText m_texts;
    std::shared_ptr<const Catalog> m_schema;
    std::vector<std::shared_ptr<const Catalog>> m_retiredSchemas;
    Notifier m_notifier;
    Notifier::Events m_undone;  // sent out for writes that have since been lost; newest first
    std::optional<Transactions> m_transactions;
    std::uint64_t m_epoch = 1;
    int m_callDepth = 0;
    bool m_closing = false;
    std::tuple<std::unordered_map<Id, FamilyImpl*>, std::unordered_map<Id, ClassImpl*>,
               std::unordered_map<Id, PropertyImpl*>, std::unordered_map<Id, MethodImpl*>,
               std::unordered_map<Id, InstanceImpl*>>
        m_loaded;
    std::map<std::pair<Id, bool>, IdList> m_instanceLists;
    std::map<Id, std::map<int, Cells>> m_arguments;
    std::unordered_set<std::string> m_keptTexts;
    DBThrd m_thread;
};

}  // namespace odb
