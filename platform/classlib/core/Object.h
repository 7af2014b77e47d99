// The root of the class library's objects, and what is known of their classes at run time.
#pragma once

#include <windows.h>

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* (*m_baseClass)();  // Null for CObject.
    CObject* (*m_create)();                 // Null unless the class is declared with DECLARE_DYNCREATE.

    // A new object that the caller owns, or null when the class cannot be created dynamically.
    CObject* CreateObject() const { return m_create ? m_create() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
    virtual ~CObject() = default;

    static const CRuntimeClass* GetThisClass();
    virtual const CRuntimeClass* GetRuntimeClass() const { return GetThisClass(); }
    bool IsKindOf(const CRuntimeClass* runtimeClass) const { return GetRuntimeClass()->IsDerivedFrom(runtimeClass); }
};

// A new object of that class; null unless the class can be created dynamically and is a T.
template <class T>
T* CreateObjectAs(const CRuntimeClass* runtimeClass) {
    const bool fits = runtimeClass && runtimeClass->IsDerivedFrom(T::GetThisClass());
    return fits ? static_cast<T*>(runtimeClass->CreateObject()) : nullptr;
}

#define RUNTIME_CLASS(Class) (Class::GetThisClass())

// The DECLARE_ macros go into the class and leave its access public; the IMPLEMENT_ macros go into its source file.
#define DECLARE_DYNAMIC(Class)                  \
public:                                         \
    static const CRuntimeClass* GetThisClass(); \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(Class) DECLARE_DYNAMIC(Class)

#define CLASSLIB_RUNTIME_CLASS(Class, Base, create)                                   \
    const CRuntimeClass* Class::GetThisClass() {                                      \
        static const CRuntimeClass runtimeClass{#Class, &Base::GetThisClass, create}; \
        return &runtimeClass;                                                         \
    }                                                                                 \
    const CRuntimeClass* Class::GetRuntimeClass() const {                             \
        return GetThisClass();                                                        \
    }

#define IMPLEMENT_DYNAMIC(Class, Base) CLASSLIB_RUNTIME_CLASS(Class, Base, nullptr)
#define IMPLEMENT_DYNCREATE(Class, Base) CLASSLIB_RUNTIME_CLASS(Class, Base, []() -> CObject* { return new Class; })
