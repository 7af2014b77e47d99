#include "editor/classbrowser/drop/ClsTreeDropTarget.h"

#include "editor/classbrowser/ClassBrowserFrame.h"
#include "editor/classbrowser/panes/TabView.h"
#include "editor/foundation/views/BaseTree.h"

ODBBaseClassPtr CClsTreeDropTarget::GetObjectOfEmptySpace(BaseTree& tree, bool silent) {
    if (tree.GetTreeMode() != TreeMode::Classes) return CTreeDropTarget::GetObjectOfEmptySpace(tree, silent);

    m_targetItem = tree.GetTreeCtrl().GetRootItem();
    if (m_sourceKind != DropKind::Class) {
        Refuse(IDS_ONLY_CLASS_DATA, silent || !m_targetItem);
        return nullptr;
    }
    const ODBBaseClassPtr first = tree.GetItemObject(m_targetItem);
    return first ? first : tree.GetRootObject();
}

CTreeDropTarget::Target CClsTreeDropTarget::ChooseTarget(BaseTree& tree, const ODBBaseClassPtr& object) {
    if (tree.GetTreeMode() != TreeMode::Superclasses) return CTreeDropTarget::ChooseTarget(tree, object);

    const VAROClsW* frame = ClassBrowserOf(tree);
    const TabView* tabs = frame ? frame->GetTabView() : nullptr;
    return {tabs ? tabs->GetDetailsClass() : nullptr, DropKind::SuperclassPane};
}
