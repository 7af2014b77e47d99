/*
 * Picks a help context from the caret item of the inspector's left tree. A widget section, or a
 * property within one, leads to the topic of that section, which is found by comparing its text
 * with the category strings. Other items give the property tree's topic or the control's own id.
 */
#include "editor/inspector/CategoryHelp.h"

#include "editor/foundation/Texts.h"
#include "editor/foundation/views/BaseTree.h"
#include "editor/inspector/InspectorIds.h"
#include "platform/classlib/ResourceIds.h"

namespace {

constexpr DWORD kPropertyTreeHelpContext = 34502;

}  // namespace

int CategoryHelpIndex(const char* text) {
    for (int id = IDS_FIRST_CATEGORY; id <= IDS_LAST_CATEGORY; ++id) {
        if (LoadText(id).CompareNoCase(text) == 0) return id - IDS_FIRST_CATEGORY;
    }
    return -1;
}

DWORD InspectorHelpContext(const BaseTree* tree, int controlId) {
    if (!tree) return controlId;
    const ItemData data = tree->GetSelectedItemData();
    if (data != FolderCode::WidgetGroup && data != FolderCode::WidgetProperty) {
        return controlId == AFX_IDW_PANE_FIRST ? kPropertyTreeHelpContext : controlId;
    }
    const CTreeCtrl& control = tree->GetTreeCtrl();
    const HTREEITEM caret = tree->GetSelectedItem();
    const HTREEITEM section = data == FolderCode::WidgetGroup ? caret : control.GetParentItem(caret);
    const int index = CategoryHelpIndex(control.GetItemText(section));
    // The string id of the section's name doubles as its help context: index 2 gives
    // IDS_FIRST_CATEGORY + 2.
    return index < 0 ? controlId : IDS_FIRST_CATEGORY + index;
}
