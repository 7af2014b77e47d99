/*
 * Counts references to database objects and records the address of each living one, so that a
 * handle can test a pointer before using it. The constructor and destructor keep that set current,
 * and Release deletes the object when its count reaches zero. The other methods are defaults for
 * derived classes, process-wide helpers, and the notification entry, which depends on
 * GetObjectDatabase.
 */
#include "platform/database/ODBBaseClass.h"

#include <windows.h>

#include <mutex>
#include <unordered_set>

#include "platform/database/model/DatabaseImpl.h"
#include "platform/database/model/LayerLock.h"

namespace {

// It has a lock of its own so that copying a handle never waits for a long database call.
class LiveObjects {
public:
    // Never destroyed: static handles of other modules are released late.
    static LiveObjects& Get() {
        static auto* const instance = new LiveObjects;
        return *instance;
    }

    void Add(const void* object) {
        const std::lock_guard lock(m_lock);
        m_objects.insert(object);
    }
    void Remove(const void* object) {
        const std::lock_guard lock(m_lock);
        m_objects.erase(object);
    }
    bool Contains(const void* object) {
        const std::lock_guard lock(m_lock);
        return m_objects.contains(object);
    }

private:
    odb::CriticalSection m_lock;
    std::unordered_set<const void*> m_objects;
};

}  // namespace

ODBBaseClass::ODBBaseClass() {
    LiveObjects::Get().Add(this);
}

ODBBaseClass::~ODBBaseClass() {
    LiveObjects::Get().Remove(this);
}

ObjectKind ODBBaseClass::GetEClass() const {
    return ObjectKind::Other;
}

const char* ODBBaseClass::GetName() {
    return "";
}

bool ODBBaseClass::IsCollection() {
    return false;
}

const char* ODBBaseClass::TypeClassName() {
    return "";
}

const char* ODBBaseClass::TypeFamilyName() {
    return "";
}

void ODBBaseClass::Release(const char*, int, const void*) {
    // While others hold references, the count drops without the layer lock: 3 becomes 2 and the
    // call returns. A failed exchange reloads count, and the loop ends once it reads 1.
    for (int count = m_references; count > 1;) {
        if (m_references.compare_exchange_weak(count, count - 1)) return;
    }
    // The last reference goes under the lock, so that no identity map can hand the object out while it dies.
    const odb::LayerLock lock;
    // The result is tested again because another thread may have added a reference while this one
    // waited for the lock: 2 then becomes 1 and the object lives.
    if (--m_references == 0) delete this;
}

void ODBBaseClass::AddRef(const char*, int, const void*) {
    ++m_references;
}

bool ODBBaseClass::IsValidODBPtr() const {
    return IsLiveAddress(this);
}

bool ODBBaseClass::IsLiveAddress(const void* address) {
    return LiveObjects::Get().Contains(address);
}

SmartRef<ObjectDatabase> ODBBaseClass::GetObjectDatabase() {
    HLI_SetErrorInfo(ErrorInfo("The object belongs to no database."));
    return nullptr;
}

int ODBBaseClass::GetRequestID() {
    static std::atomic<int> last;
    return ++last;
}

const char* const* ODBBaseClass::GetPrimitiveTypeStrings() {
    static const auto names = [] {
        // The one extra element stays null and ends the list. The array is static, so the returned
        // pointer outlives the call.
        std::array<const char*, std::size(odb::kPrimitiveTypes) + 1> list{};
        std::ranges::transform(odb::kPrimitiveTypes, list.begin(), &odb::PrimitiveType::className);
        return list;
    }();
    return names.data();
}

bool ODBBaseClass::SetNotify(bool on, DbNotifyCallback callback, void* owner, void* item) {
    const auto database = GetObjectDatabase().As<odb::DatabaseImpl>();
    // An object that keeps the default GetObjectDatabase has its error recorded there, and this
    // gives false.
    return database && database->Watch(*this, on, {callback, owner, item});
}
