// The pickers that the Behavior palette lays over a cell: for objects, messages and actions.
#pragma once

#include "platform/pluginmanager/BehaviorProtocol.h"
#include "platform/windowtools/PhylumSelector.h"
#include "shell/behavior/BehaviorRows.h"

class KFGroup;

namespace shell {

class CBehaviorPalette;

class CBehaviorSelector : public CPhylumSelector {
public:
    static constexpr std::int32_t kCategoryId = -1;  // The id of a category's own item.
    static constexpr std::int32_t kObjectType = -1;  // The type of every item of the object picker.

    CBehaviorSelector(CBehaviorPalette& palette, BehaviorColumn kind) : m_pBehavior(&palette), m_kind(kind) {}

    // Offers what the row may choose in this picker's column, and selects what it has.
    void FillPicker(const BehaviorItem& row);

    void GetItemText(std::int32_t type, std::int32_t id, const char* text, char* description, int size) override;
    DWORD GetItemHelp(std::int32_t type, std::int32_t id, const char* text, std::string& helpFile) override;

private:
    void OnItemSelected(const std::optional<PhylumItem>& previous, const PhylumItem& item) override;

    plugin::ItemKind ItemKind() const;
    void FillObjectPicker(int parent, const KFGroup& group);
    void FillCategories(const std::vector<KFObject*>& objects);

    CBehaviorPalette* const m_pBehavior;
    const BehaviorColumn m_kind;
};

}  // namespace shell
