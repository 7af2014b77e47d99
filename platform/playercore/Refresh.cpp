/*
 * Marks database objects as out of date, so that they are read again. Classes and families pass
 * through Invalidate, which turns the dialog's scope into an InvalidateScope; instances are marked
 * directly.
 */
#include "platform/playercore/Refresh.h"

#include "platform/database/Database.h"

namespace {

constexpr int kFirstScopeWithDefinition = 2;

template <typename Item>
void Invalidate(const SmartRef<Item>& item, int scope) {
    if (!item) return;
    // Scope 1 gives Instances and scope 2 gives Definition.
    item->Invalidate(ODBBaseClass::GetRequestID(),
                     scope >= kFirstScopeWithDefinition ? InvalidateScope::Definition : InvalidateScope::Instances);
}

}  // namespace

void CRefresh::RefreshClassData(const char* familyName, const char* className, int scope) {
    if (m_database) Invalidate(m_database->GetClassData(familyName, className), scope);
}

void CRefresh::RefreshFamilyData(const char* familyName, int scope) {
    if (m_database) Invalidate(m_database->GetFamilyData(familyName), scope);
}

void CRefresh::RefreshDataInstance(SmartRef<Collection<DataInstance>> instances) {
    // One request id is taken for the whole collection, so all its instances are marked under the
    // same request.
    const int request = ODBBaseClass::GetRequestID();
    for (const auto& instance : instances) instance->Invalidate(request, InvalidateScope::Instances);
}
