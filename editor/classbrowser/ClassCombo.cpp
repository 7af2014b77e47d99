/*
 * Fills a combo box with type names. The names are first copied out of the database under a
 * DBThreadHold, and only then sent to the control, so no database object is in use while the
 * window handles messages.
 */
#include "editor/classbrowser/ClassCombo.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "editor/classbrowser/panes/ComboDropHeight.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "platform/classlib/windows/Wnd.h"
#include "platform/database/Database.h"

namespace {

// Hidden only in the system family: a class named "Tuple" in another family is still listed.
constexpr std::string_view kInternalSystemClasses[] = {"Composite", "Tuple", "Session", "Transaction", "FamilyManager"};

std::vector<std::string> TypeNames(const SmartRef<ObjectDatabase>& database, const char* familyName) {
    // Declared first and so destroyed last, after the family reference below has been given up.
    const DBThreadHold hold;
    std::vector<std::string> names;
    const auto family = database ? database->GetFamilyData(familyName) : nullptr;
    if (!family) {
        // The array of primitive type names ends with a null pointer.
        for (auto* type = ODBBaseClass::GetPrimitiveTypeStrings(); *type; ++type) names.emplace_back(*type);
        return names;
    }
    const bool isSystem = SafeStrCmp(familyName, schema::kSystemFamily) == 0;
    for (const auto& cls : family->GetAllClasses()) {
        const std::string_view name = cls->GetName();
        if (!isSystem || std::ranges::count(kInternalSystemClasses, name) == 0) names.emplace_back(name);
    }
    return names;
}

}  // namespace

void FillClassCombo(CWnd& combo, SmartRef<ObjectDatabase> database, const char* familyName, const char* currentClass) {
    for (const std::string& name : TypeNames(database, familyName)) {
        if (SafeStrCmp(name.c_str(), currentClass) != 0) {
            combo.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        }
    }
    FitComboDropHeight(combo);
}
