/*
 * Answers kinship by following each class's m_baseClass function until the asked class or the null
 * base of CObject.
 */
#include "platform/classlib/core/Object.h"

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    return this == base || (m_baseClass && m_baseClass()->IsDerivedFrom(base));
}

const CRuntimeClass* CObject::GetThisClass() {
    static const CRuntimeClass runtimeClass{"CObject", nullptr, nullptr};
    return &runtimeClass;
}
