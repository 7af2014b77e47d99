#include "editor/dbupdate/UpdateSteps.h"

#include <cstring>

#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/DbUpdateIds.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/BaseTree.h"

const char* NameOf(const ODBBaseClassPtr& object) {
    return object ? object->GetName() : "";
}

bool IsAcceptableName(const char* name) {
    if (!name || !*name) return false;
    if (!std::strchr(name, ' ')) return true;
    AppMessageBox(IDS_NO_SPACES_IN_NAME);
    return false;
}

bool MayChangeValue(const SmartRef<PropertyInfo>& property) {
    return !PropertyTypeMatchesDatabase(property) ||
           IsUpdateConfirmed(IDS_CONFIRM_CLASS_PROPERTY_VALUE, property->GetName());
}

bool IsItemShown(const BaseTree* tree, HTREEITEM item) {
    if (!item || !CWnd::IsLive(tree)) return false;
    const CTreeCtrl& control = tree->GetTreeCtrl();
    return FindItem(control, control.GetRootItem(), /*flat=*/false, [&](HTREEITEM shown) { return shown == item; });
}
