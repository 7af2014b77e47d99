/*
 * Carries values through the text of tree items: a label is split at its hyphen, and the value
 * part goes either to a String property in the database or to the scene objects of the target's
 * window. The database route ends in SetValueFromText. Both scene routes end in
 * ApplyToSceneObjects, which needs a label that splits, a property tree and a frame before it
 * changes anything.
 */
#include "editor/dbupdate/values/WidgetItemUpdates.h"

#include <optional>

#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/values/ValueUpdates.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "editor/foundation/views/BasePropTree.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

// At the first hyphen, so that the value may hold others.
std::optional<LabelParts> PartsOfItem(BaseTree* tree, HTREEITEM item) {
    // "Size - 10-20" has its first hyphen at 5: Left(5) gives "Size ", trimmed to "Size", and
    // Mid(7) gives "10-20".
    constexpr int kHyphenAndBlank = 2;
    const CString label = IsItemShown(tree, item) ? tree->GetTreeCtrl().GetItemText(item) : CString();
    const int hyphen = label.Find('-');
    if (hyphen < 0) return std::nullopt;
    LabelParts parts{label.Left(hyphen), label.Mid(hyphen + kHyphenAndBlank)};
    parts.name.TrimRight();
    return parts;
}

bool ApplyToSceneObjects(BaseTree& tree, HTREEITEM item, const CString& value) {
    const auto parts = PartsOfItem(&tree, item);
    const auto* propertyTree = dynamic_cast<const BasePropTree*>(&tree);
    const CVAROFrame* frame = VaroFrameOf(tree);
    if (!parts || !propertyTree || !frame) return false;

    // The objects get the path that the tree builds from item and name, while the label keeps the
    // bare name.
    const CString setting = PropertyLabel(propertyTree->GetWidgetPropertyPath(item, parts->name), value);
    if (!frame->m_selection.ForEach(SetPropertyCallback, setting.GetString(), *GetQuildoc()->GetAppProp()))
        return false;
    // Relabelled last, so the old value stays on show when ForEach reports failure.
    if (IsItemShown(&tree, item)) tree.GetTreeCtrl().SetItemText(item, PropertyLabel(parts->name, value));
    return true;
}

}  // namespace

bool SetStringValueFromItemText(BaseTree* sourceTree, HTREEITEM sourceItem, ODBBaseClassPtr target) {
    const auto property = PropertyBehind(target);
    const auto parts = PartsOfItem(sourceTree, sourceItem);
    // True because nothing here takes the block: the caller has to hold it already.
    return property && property->IsType(DbType::String) && parts &&
           SetValueFromText(parts->value, property, /*callerHoldsBlock=*/true);
}

bool CopyApplicationPropertyItem(BaseTree* sourceTree, HTREEITEM sourceItem, BaseTree& targetTree,
                                 HTREEITEM targetItem) {
    const auto parts = PartsOfItem(sourceTree, sourceItem);
    return parts && ApplyToSceneObjects(targetTree, targetItem, parts->value);
}

bool SetApplicationPropertyItem(BaseTree& tree, HTREEITEM item, SmartRef<PropertyInfo> source, const char* text) {
    const CTreeCtrl& control = tree.GetTreeCtrl();
    const HTREEITEM section = item ? control.GetParentItem(item) : nullptr;
    // An item needs both a parent and a grandparent, so roots and the sections right below them
    // are refused.
    if (!section || !control.GetParentItem(section)) return false;
    return ApplyToSceneObjects(tree, item, source ? CString(source->GetValueAsString()) : CString(text));
}
