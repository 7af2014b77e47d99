// The counted base of everything that the object database hands out.
//
// Conventions of the whole interface:
// - Failure is false, null or an empty text, plus HLI_GetErrorInfo(). Any object argument may be null.
// - One stored item is one pointer while it is held or watched, so handles can be compared.
// - A returned `const char*` stays valid while its object lives, also after a rename.
// - Any thread may call. A write is atomic, and durable on return or with the transaction around it.
#pragma once

#include <atomic>

#include "platform/database/DbTypes.h"

template <class T>
class SmartRef;

class ODBBaseClass {
public:
    ODBBaseClass(const ODBBaseClass&) = delete;
    ODBBaseClass& operator=(const ODBBaseClass&) = delete;

    virtual ObjectKind GetEClass() const;
    // Never null. An instance gives its naming value.
    virtual const char* GetName();

    // Of a property, parameter or value: whether it is a collection, and the class and family of its type.
    virtual bool IsCollection();
    virtual const char* TypeClassName();
    virtual const char* TypeFamilyName();

    // The arguments say who takes or drops the reference, for a debugger's benefit.
    virtual void Release(const char* file = nullptr, int line = 0, const void* holder = nullptr);
    virtual void AddRef(const char* file = nullptr, int line = 0, const void* holder = nullptr);

    // Both look the address up among the live objects and never read through it.
    bool IsValidODBPtr() const;
    static bool IsLiveAddress(const void* address);

    virtual SmartRef<ObjectDatabase> GetObjectDatabase();

    // A fresh number for Invalidate.
    static int GetRequestID();
    // The names of the seven value types, ending with null.
    static const char* const* GetPrimitiveTypeStrings();

    // Registrations are keyed by (callback, owner, item) and keep the object alive. Callbacks run on the thread that
    // opened the database, before the outermost write returns. Off is legal for an unknown key and inside a callback.
    bool SetNotify(bool on, DbNotifyCallback callback, void* owner, void* item);

protected:
    // Starts with one reference, the creator's.
    ODBBaseClass();
    virtual ~ODBBaseClass();

private:
    std::atomic<int> m_references{1};
};
