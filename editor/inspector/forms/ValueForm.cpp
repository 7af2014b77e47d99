#include "editor/inspector/forms/ValueForm.h"

#include "editor/dbupdate/UpdateSteps.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/foundation/views/TreeItems.h"
#include "editor/inspector/InspectorIds.h"
#include "editor/inspector/forms/FormLayout.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

constexpr int kControlTop = 16;

}  // namespace

IMPLEMENT_DYNAMIC(ValueForm, CFormView)

void ValueForm::SetItem(BasePropTree* tree, HTREEITEM item) {
    m_tree = tree;
    m_item = item;
}

void ValueForm::ForgetItem(HTREEITEM item) {
    if (item == m_item || item == TVI_ROOT) m_item = nullptr;
}

void ValueForm::OnUpdate(CView*, LPARAM hint, CObject* object) {
    if (hint == kHintValueEdited && HasItem() && m_tree->GetItemObject(m_item) == ObjectOfUpdate(object)) {
        LoadFromItem();
    }
}

bool ValueForm::HasItem() const {
    if (!m_item || !IsLive(m_tree)) return false;
    return IsWidgetProperty() ? !GetSelection().IsEmpty() : static_cast<bool>(GetProperty());
}

bool ValueForm::IsWidgetProperty() const {
    return m_tree->SafeGetItemData(m_item) == FolderCode::WidgetProperty;
}

int ValueForm::GetItemImage() const {
    return GetImageOfItem(m_tree->GetTreeCtrl(), m_item);
}

LabelParts ValueForm::GetLabel() const {
    const CString label = m_tree->GetTreeCtrl().GetItemText(m_item);
    return SplitPropertyLabel(label).value_or(LabelParts{label, {}});
}

SmartRef<PropertyInfo> ValueForm::GetProperty() const {
    return m_tree->GetItemObject(m_item).As<PropertyInfo>();
}

CString ValueForm::GetValueText() const {
    if (IsWidgetProperty()) return GetLabel().value;
    const DBThreadHold hold;
    return GetProperty()->GetValueAsString();
}

CString ValueForm::GetPath() const {
    return m_tree->GetWidgetPropertyPath(m_item, GetLabel().name);
}

const SelectionList& ValueForm::GetSelection() const {
    return m_tree->GetSceneSelection();
}

bool ValueForm::IsMixed() const {
    return IsWidgetProperty() && GetLabel().value == LoadText(IDS_MIXED_VALUES);
}

bool ValueForm::IsValueReadOnly() const {
    if (!IsWidgetProperty()) return !InstanceDataEditable;
    return GetSelection().ForEach(IsReadOnlyCallback, GetPath().GetString(), *GetQuildoc()->GetAppProp());
}

bool ValueForm::ApplyToSelection(const CString& value) {
    const CString setting = PropertyLabel(GetPath(), value);
    if (!GetSelection().ForEach(SetPropertyCallback, setting.GetString(), *GetQuildoc()->GetAppProp())) {
        AppMessageBox(IDS_VALUE_OUT_OF_RANGE, MB_OK, nullptr, nullptr, GetParentFrame());
        return false;
    }
    SetLabelValue(value);
    return true;
}

bool ValueForm::StoreValue(const CString& text) {
    // The write's notifications may delete the item.
    const SmartRef<PropertyInfo> property = GetProperty();
    const auto write = [&] {
        const DBThreadHold hold;
        return property->SetValueAsString(text);
    };
    return Reported(WithWaitCursor(write), property);
}

void ValueForm::SetLabelValue(const CString& value) {
    if (HasItem()) m_tree->GetTreeCtrl().SetItemText(m_item, PropertyLabel(GetLabel().name, value));
}

void ValueForm::StretchControl(int id) {
    if (CWnd* control = GetDlgItem(id)) StretchFormControl(*control, kControlTop - GetScrollPosition().y);
}
