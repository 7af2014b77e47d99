/*
 * Finds out what a drop or paste on a tree would hit and starts the update for it. EvaluateDrop
 * serves both ways: it resolves the item or the empty space to an object, notes folder and
 * reference details in the shared drop state, and lets EndEvaluation judge the pair of source and
 * target. Folders are represented by the object that owns them, and empty space by the tree's root
 * or the companion's caret object. OnDropCopy and OnDropMove then give that state to a DropAction.
 */
#include "editor/dbupdate/drag/TreeDropTarget.h"

#include "editor/dbupdate/drag/DragIds.h"
#include "editor/dbupdate/drag/DropActions.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/TreeClasses.h"
#include "platform/database/Database.h"

namespace {

BaseTree& AsTree(CWnd& view) {
    // Throws std::bad_cast if the view is not a BaseTree, so the target must not be registered for
    // other windows.
    return dynamic_cast<BaseTree&>(view);
}

bool IsLeftTree(const BaseTree& tree) {
    return tree.GetTreeMode() == TreeMode::Classes || tree.GetTreeMode() == TreeMode::MainProperties;
}

bool IsImageInstance(const PayloadContent& payload) {
    const auto instance = payload.items.front().targetObject.As<DataInstance>();
    return payload.objectKind == ObjectKind::DataInstance && instance && instance->GetMultimediaType() == MMType::Image;
}

}  // namespace

void CTreeDropTarget::Paste(BaseTree& tree, HTREEITEM item) {
    if (tree.GetFetchMode() == FetchMode::Applications) return;
    PasteClipboard(tree, [&](const COleDataObject& data) { return EvaluateDrop(tree, item, data, /*silent=*/false); });
}

bool CTreeDropTarget::EvaluateDropAt(CWnd& view, CPoint point, const COleDataObject& data) {
    BaseTree& tree = AsTree(view);
    return EvaluateDrop(tree, tree.GetTreeCtrl().HitTest(point), data, /*silent=*/true);
}

CRect CTreeDropTarget::GetFeedbackRect(CWnd& view, CPoint point) {
    const BaseTree& tree = AsTree(view);
    // In a superclass tree it makes no difference which item is hit.
    const HTREEITEM item = tree.GetTreeMode() == TreeMode::Superclasses ? nullptr : tree.GetTreeCtrl().HitTest(point);
    CRect label;
    return item && tree.GetTreeCtrl().GetItemRect(item, &label, /*textOnly=*/TRUE) ? label : CRect();
}

bool CTreeDropTarget::AcceptsSource(const COleDataObject& data, const PayloadContent* payload, bool silent) {
    if (m_targetMode != DropTargetMode::PictureView) return true;
    // A payload is judged by its instance's media type. Other data is accepted on its format
    // alone, and a file list says nothing yet about whether the files are pictures.
    const bool mayBeImage = payload ? IsImageInstance(*payload) : OffersBitmap(data) || data.IsDataAvailable(CF_HDROP);
    return mayBeImage || Refuse(IDS_NO_IMAGE_DATA, silent);
}

bool CTreeDropTarget::EvaluateDrop(BaseTree& tree, HTREEITEM item, const COleDataObject& data, bool silent) {
    if (!BeginEvaluation(data, silent)) return false;
    m_familyLevel = !item;
    m_targetItem = item;
    // GetObjectOfItem also sets the folder code and parent folder kind, so it must run before
    // those members are read below.
    const ODBBaseClassPtr object = item ? GetObjectOfItem(tree, item, silent) : GetObjectOfEmptySpace(tree, silent);
    if (!object) return false;

    if (object.Kind() == ObjectKind::Property) {
        // Tells the value rules to add to a collection instead of replacing a value. A property
        // that is a single reference gives false here.
        m_targetIsReference = object->IsCollection();
        m_targetParentFolder = GetParentFolderKind(tree.GetTreeCtrl(), m_targetItem);
    }
    // For a folder the object is its owner, so the kind must come from the folder code: the
    // owner's own kind would select the rule for a drop on the owner itself.
    const Target target = m_targetFolderCode == FolderCode::None ? ChooseTarget(tree, object)
                                                                 : Target{object, DropKindOfFolder(m_targetFolderCode)};
    return EndEvaluation(target.kind, &tree, target.object, silent);
}

ODBBaseClassPtr CTreeDropTarget::GetObjectOfItem(BaseTree& tree, HTREEITEM item, bool silent) {
    const ItemData code = tree.SafeGetItemData(item);
    // None and values above Last are not folder codes, so the item speaks for itself and the
    // folder members stay untouched.
    if (code == FolderCode::None || code > FolderCode::Last) return tree.GetItemObject(item);
    if (code == FolderCode::WidgetGroup) {
        Refuse(IDS_NO_PASTE_INTO_APPLICATION_FOLDER, silent);
        return nullptr;
    }
    // The display folders can be a target just while m_sceneOpen is set.
    if ((code == FolderCode::DefaultDisplay || code == FolderCode::Display) && !m_sceneOpen) return nullptr;

    m_targetFolderCode = code;
    const CTreeCtrl& control = tree.GetTreeCtrl();
    HTREEITEM owner = control.GetParentItem(item);
    if (code == FolderCode::WidgetProperty) {
        // A widget property may lie below items that have no object, so the loop climbs to the
        // first ancestor with one. It does not set m_targetInFolder, because a single property is
        // hit and not the contents of a folder.
        m_targetParentFolder = ParentFolderKind::WidgetProperties;
        while (owner && !tree.GetItemObject(owner)) owner = control.GetParentItem(owner);
    } else {
        m_targetInFolder = true;
    }
    // A folder at the top level has no parent item and belongs to the tree's root object.
    return owner ? tree.GetItemObject(owner) : tree.GetRootObject();
}

ODBBaseClassPtr CTreeDropTarget::GetObjectOfEmptySpace(BaseTree& tree, bool silent) {
    const ODBBaseClassPtr object =
        IsLeftTree(tree) ? tree.GetItemObject(tree.GetTreeCtrl().GetRootItem()) : GetSelectedObject(tree);
    return object && AcceptsOnEmptySpace(tree, object, silent) ? object : nullptr;
}

bool CTreeDropTarget::AcceptsOnEmptySpace(BaseTree& tree, const ODBBaseClassPtr& object, bool silent) const {
    // A left tree that shows one owner object takes drops on empty space just in a class
    // inspector, and not if the class is built. Other owner modes are refused without a message.
    if (IsLeftTree(tree) && tree.GetOwnerObject() != 0) {
        return IsClassInspector(tree.GetOwnerMode()) &&
               (!IsClassBuilt(object) || Refuse(IDS_NO_UPDATE_ON_BUILT_CLASS, silent));
    }
    // A left tree without an owner, and a superclass tree, take nothing but classes here.
    if (IsLeftTree(tree) || tree.GetTreeMode() == TreeMode::Superclasses) {
        return m_sourceKind == DropKind::Class || Refuse(IDS_ONLY_CLASS_DATA, silent);
    }
    // A method tree takes just methods, while the remaining modes let every kind pass and leave
    // the decision to EndEvaluation.
    return tree.GetTreeMode() != TreeMode::Methods || m_sourceKind == DropKind::Method ||
           Refuse(IDS_ONLY_METHOD_DATA, silent);
}

CTreeDropTarget::Target CTreeDropTarget::ChooseTarget(BaseTree& tree, const ODBBaseClassPtr& object) {
    // The same property is a value in an instance's tree and a definition in a class's tree, and
    // the two kinds lead to different drop rules.
    const bool showsValue = object.Kind() == ObjectKind::Property && IsInstanceLevel(tree.GetOwnerMode());
    return {object, showsValue ? DropKind::Value : DropKindOfObject(object.Kind())};
}

ODBBaseClassPtr CTreeDropTarget::GetSelectedObject(BaseTree& tree) {
    return IsLeftTree(tree) ? nullptr : GetCompanionCaretObject(tree);
}

void CTreeDropTarget::OnDropCopy(CWnd& view, const DroppedData& data, bool blockHeld) {
    DropAction(*this, view, data, blockHeld).CopyOntoTree();
}

void CTreeDropTarget::OnDropMove(CWnd& view, const DroppedData& data, bool blockHeld) {
    DropAction(*this, view, data, blockHeld).Move();
}
