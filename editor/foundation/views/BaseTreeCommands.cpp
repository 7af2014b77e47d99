// The commands that every tree answers, and the states of those that the derived trees carry out.
#include "editor/dbupdate/TreeDragHelper.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/shared/Clipboard.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/BaseTree.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/classlib/app/CmdUI.h"
#include "platform/classlib/ole/OleDataSource.h"
#include "platform/database/Database.h"
#include "platform/win/Paths.h"

// The callback answers false without deleting anything, so the caret item stays in the tree and
// its payload is cached after the text and the picture.
void BaseTree::CopyCaretItem(bool noBusyIndicator) {
    PutCaretItemOnClipboard([] { return false; }, noBusyIndicator);
}

void BaseTree::CutCaretItem(const std::function<bool()>& remove) {
    PutCaretItemOnClipboard(remove, /*noBusyIndicator=*/false);
}

// Fills one data source in a fixed order: text, picture, then either the deletion or the payload.
// With no caret item, or with no clipboard format registered, it returns before it touches the
// clipboard.
void BaseTree::PutCaretItemOnClipboard(const std::function<bool()>& remove, bool noBusyIndicator) {
    if (!GetSelectedItem() || QuillonObjectFormat == 0) return;
    // remove() can end with the tree's window gone. The scope holds this object through the call,
    // so that m_hWnd can still be read afterwards.
    const CallScope keepAlive(*this);
    CTreeDragHelper& helper = GetDragHelper();
    helper.SetImageSource(win::ThisModule(), IDB_ITEM_IMAGES);
    helper.ReleaseClipboardPayload(QuillonObjectFormat);

    auto source = std::make_unique<COleDataSource>();
    // Text and picture are drawn from the caret item, so they have to be taken before remove() can
    // delete it.
    helper.CacheTextData(*source, *this);
    helper.CacheBitmapData(*source, *this, nullptr);
    // The order of the operands matters: m_hWnd is looked at only after remove() has run, because
    // the deletion may have closed the window.
    if (!remove() && m_hWnd) {
        helper.CachePayloadData(*source, *this, QuillonObjectFormat, /*callerHoldsBlock=*/false, noBusyIndicator);
    }
    // The clipboard keeps the data source by its OLE reference count from here on. The unique_ptr
    // has to let go of it first, or it would delete an object that the clipboard still uses.
    source.release()->SetClipboard();
}

void BaseTree::OnUpdateEditCommand(CCmdUI* ui) {
    // A tree that shows nothing disables each command that is routed here, whatever its id.
    if (!m_rootObject) return ui->Enable(FALSE);
    switch (ui->m_nID) {
        case ID_EDIT_COPY:
            return ui->Enable(GetSelectedObject().IsLive());
        case ID_EDIT_CUT:
        case ID_DELETE_ITEM:
            return ui->Enable(CanDeleteCaretItem());
        case ID_EDIT_PASTE:
            return ui->Enable(CanPaste());
        case ID_EXPAND_ALL:
        case ID_COLLAPSE_ALL:
            return ui->Enable(GetOwnerObject() == 0 && m_treeMode == TreeMode::Classes);
    }
}

// The kind of the caret item's object decides first, and then the switch for editing definitions
// or instance data that applies to that kind. Kinds without a case cannot be deleted.
bool BaseTree::CanDeleteCaretItem() {
    const CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM caret = GetSelectedItem();
    const ODBBaseClassPtr object = GetItemObject(caret);
    switch (object.Kind()) {
        case ObjectKind::Class:
            return ClassDefinitionsEditable;
        case ObjectKind::DataInstance:
            return InstanceDataEditable;
        case ObjectKind::Method:
            return ClassDefinitionsEditable && GetStateImageOfItem(tree, caret) != StateImage::Inherited;
        case ObjectKind::Property: {
            // This comes before the level checks, so a property below the display folder can be
            // removed even where class definitions or instance data are not editable.
            if (GetParentFolderKind(tree, caret) == ParentFolderKind::DisplayProperties) return true;
            if (!IsClassLevel(GetOwnerMode())) return InstanceDataEditable;
            const SmartRef<ClassData> definingClass = object.As<PropertyInfo>()->GetCls();
            // Only the tree of the defining class may delete the property. If the root shows class
            // B and the property comes from its superclass A, the comparison fails and the command
            // is disabled.
            return GetItemObject(tree.GetRootItem()) == definingClass && CanEditClassDefinition(definingClass);
        }
        default:
            return false;
    }
}

bool BaseTree::CanPaste() {
    const WindowMode mode = GetOwnerMode();
    const HTREEITEM caret = GetSelectedItem();
    if (!caret) return (GetOwnerObject() == 0 || IsClassLevel(mode)) && ClipboardHasPastableData();

    const ItemData data = SafeGetItemData(caret);
    if (!IsClassInspector(mode))
        return (InstanceDataEditable || data == FolderCode::Display) && ClipboardHasPastableData();
    if (data == FolderCode::DefaultDisplay) return true;

    // Finds the class whose built state decides. A property leads to the class that defines it; an
    // item without an object, such as a folder, leads to its parent's object, or to the root
    // object when it is a top item.
    ODBBaseClassPtr target = ObjectOf(data);
    if (const auto property = target.As<PropertyInfo>()) {
        target = property->GetCls();
    } else if (!target) {
        const HTREEITEM parent = GetTreeCtrl().GetParentItem(caret);
        target = parent ? ObjectOf(SafeGetItemData(parent)) : m_rootObject;
    }
    return ClassDefinitionsEditable && !IsClassBuilt(target) && ClipboardHasPastableData();
}

void BaseTree::OnAssociateWidget(UINT command) {
    // The commands are consecutive, so the offset is the index of the choice: ID_WIDGET_FIRST + 2
    // chooses 2.
    m_widgetAssociation.Choose(command - ID_WIDGET_FIRST);
}

void BaseTree::OnSceneDropChoice(UINT command) {
    const size_t choice = command - ID_SCENE_DROP_FIRST;
    // An index equal to the number of choices is valid and means the scene background. With three
    // choices, 0 to 2 pick one of them, 3 changes the background, and 4 or more is ignored.
    if (!m_sceneDrop || choice > m_sceneDrop->choices.size()) return;

    // The pending drop is taken out of the member before it is acted on, so a second command finds
    // none and returns above.
    const SceneDrop drop = *std::exchange(m_sceneDrop, std::nullopt);
    if (choice == drop.choices.size()) {
        ChangeSceneBackground(m_widgetAssociation.property);
    } else {
        m_defaultProperty = drop.DescribeChoice(choice, m_widgetAssociation);
        drop.BindObject();
    }
}
