#include "editor/classbrowser/drop/ClsPropTreeDropTarget.h"

#include "editor/foundation/views/BaseTree.h"

ODBBaseClassPtr CClsPropTreeDropTarget::GetObjectOfEmptySpace(BaseTree& tree, bool silent) {
    if (tree.GetTreeMode() != TreeMode::MainProperties || !IsClassInspector(tree.GetOwnerMode())) return nullptr;
    m_targetItem = tree.GetTreeCtrl().GetRootItem();
    return CTreeDropTarget::GetObjectOfEmptySpace(tree, silent);
}

CTreeDropTarget::Target CClsPropTreeDropTarget::ChooseTarget(BaseTree&, const ODBBaseClassPtr& object) {
    return {object, DropKindOfObject(object.Kind())};
}
