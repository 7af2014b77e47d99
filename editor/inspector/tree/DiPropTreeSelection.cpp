// What the right pane shows for the selected item.
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/views/TxtView.h"
#include "editor/inspector/InspectorFrame.h"
#include "editor/inspector/bytes/ByteSeqView.h"
#include "editor/inspector/forms/FormBool.h"
#include "editor/inspector/forms/FormCombo.h"
#include "editor/inspector/forms/FormTxt.h"
#include "editor/inspector/picture/DibView.h"
#include "editor/inspector/tree/DiPropTree.h"
#include "editor/inspector/tree/InstanceFetchJobs.h"

namespace {

// Of all instance trees: keeps a second notice of one selection from doing the work twice.
HTREEITEM LastSelectedDiItem = nullptr;

// Shows the form for a simple value or for a collection of them. Null for any other property.
ValueForm* ShowFormFor(VAROObjW& frame, PropertyInfo& property) {
    const DbType type = property.GetType();
    const bool isSimple = (type >= DbType::Boolean && type <= DbType::String) || type == DbType::Date;
    if (!isSimple) return nullptr;
    if (property.IsCollection() || property.isSetMember()) return frame.ShowInRightPane<CFormCombo>();
    if (type == DbType::Boolean) return frame.ShowInRightPane<CFormBool>();
    return frame.ShowInRightPane<CFormTxt>();
}

}  // namespace

void CDiPropTree::OnItemSelected(HTREEITEM item, ItemData data) {
    if (std::exchange(LastSelectedDiItem, item) == item || !item) return;
    VAROObjW* frame = InspectorOf(*this);
    if (!frame || !IsMainTree()) return;

    // The notifications of that write may delete the item.
    frame->CommitEditor();
    if (!IsItemShown(this, item)) return;

    const ODBBaseClassPtr object = GetItemObject(item);
    if (data == FolderCode::WidgetProperty) {
        frame->ShowWidgetEditor(*this, item);
    } else if (!object) {
        ShowPropertyEditor(*frame, nullptr);
    } else if (GetRootObject().Kind() == ObjectKind::DataInstance) {
        SubmitFetchJob(FetchSelectionContent, NewRequest(item, object), ThreadLevel::InOrder);
    }
}

// Only the caret item has an editor.
void CDiPropTree::ReloadEditor(HTREEITEM item) {
    if (item != GetSelectedItem()) return;
    OnItemSelected(nullptr, 0);
    OnItemSelected(item, SafeGetItemData(item));
}

void CDiPropTree::OnDeleteItem(NMHDR* header, LRESULT* result) {
    const TVITEM& deleted = reinterpret_cast<NMTREEVIEW*>(header)->itemOld;
    if (deleted.hItem == LastSelectedDiItem) LastSelectedDiItem = nullptr;
    if (VAROObjW* frame = InspectorOf(*this); frame && IsMainTree()) frame->ForgetEditorItem(deleted.hItem);
    if (static_cast<ItemData>(deleted.lParam) == FolderCode::Display && GetRootObject()) {
        SetTreeNotify(false, GetRootObject()->GetObjectDatabase(), *this, deleted.hItem);
    }
    m_emptiedAt[deleted.hItem] = ++m_fetchNumber;
    m_closedForRefetch.erase(deleted.hItem);
    BasePropTree::OnDeleteItem(header, result);
}

void CDiPropTree::ShowSelectionContent(const RefreshNode& node) {
    // The selection may have moved on while the job ran.
    VAROObjW* frame = InspectorOf(*this);
    if (!frame || GetSelectedItemData() != node.secondObject) return;

    if (node.action == NodeAction::ShowPicture) {
        ShowPicture(*frame, reinterpret_cast<HGLOBAL>(node.object));
    } else if (node.action == NodeAction::ShowText) {
        ShowText(*frame, reinterpret_cast<HGLOBAL>(node.object), node.text);
    } else if (const auto property = ObjectOf(node.object).As<PropertyInfo>()) {
        ShowPropertyEditor(*frame, property);
    }
}

// The property is that of the caret item, or null for an empty tree.
void CDiPropTree::ShowPropertyEditor(VAROObjW& frame, const SmartRef<PropertyInfo>& property) {
    const DbType type = property ? property->GetType() : DbType::None;
    if (ValueForm* form = property ? ShowFormFor(frame, *property) : nullptr) {
        form->SetItem(this, GetSelectedItem());
        form->LoadFromItem();
    } else if (type == DbType::ByteSequence && !property->IsCollection()) {
        if (auto* view = frame.ShowInRightPane<CByteSeqView>()) view->LoadValue(property, !InstanceDataEditable, this);
    } else if (auto* valueTree = frame.ShowInRightPane<CDiPropTree>()) {
        valueTree->Empty();
        const bool isReference = type == DbType::Object || type == DbType::None;
        if (property && isReference && property->GetValue()) valueTree->InsertValueItem(property);
    }
}

void CDiPropTree::ShowPicture(VAROObjW& frame, HGLOBAL picture) {
    if (auto* view = frame.ShowInRightPane<DibView>()) view->SetDib(picture, this);
}

void CDiPropTree::ShowText(VAROObjW& frame, HGLOBAL text, const CString& type) {
    if (type.Find(kMediaTypeSeparator) < 0) return;
    if (auto* view = frame.ShowInRightPane<CTxtView>()) view->SetText(text, this);
}
