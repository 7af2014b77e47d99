// Editing a class's name, a property's value or a widget property's value in the item's label.
#include "editor/dbupdate/Confirmations.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/foundation/views/BasePropTree.h"
#include "editor/foundation/views/WidgetValueEditor.h"
#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Text.h"

namespace {

// Relies on the order of DbType: everything from Boolean to String counts, and Date is named
// separately because it lies outside that range.
bool IsTypedAsText(DbType type) {
    return (type >= DbType::Boolean && type <= DbType::String) || type == DbType::Date;
}

// The item's image tells the kind of its value. CommitWidgetValue reloads the companion form only
// for these kinds.
bool HasFormThatShowsLabel(int image) {
    return image == ItemImage::String || image == ItemImage::Integer || image == ItemImage::Real ||
           image == ItemImage::Decimal || image == ItemImage::Boolean || image == ItemImage::Colour ||
           image == ItemImage::List;
}

bool CanRename(const ODBBaseClassPtr& cls) {
    return ClassDefinitionsEditable && !IsClassBuilt(cls);
}

// Runs a write with the database thread blocked, and reports its failure. Silently false when the thread is taken.
template <class Write>
bool WriteBlocked(const ODBBaseClassPtr& object, Write write) {
    {
        // The inner block ends the scope before the error is shown, so the database thread is not
        // kept blocked while a message waits for the user.
        const DbUpdateScope update;
        if (!update) return false;
        if (write()) return true;
    }
    ShowDatabaseError(object);
    return false;
}

}  // namespace

// Decides whether the edit may start; a nonzero result cancels it. What OnEndLabelEdit needs is
// kept in m_labelEdit, which is set only for an edit that goes ahead.
void BasePropTree::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM item = reinterpret_cast<NMTVDISPINFO*>(header)->item.hItem;
    CEdit* editor = tree.GetEditControl();
    const std::optional<CString> text = editor ? GetEditableText(item) : std::nullopt;
    *result = !text;
    if (!text) return;

    m_labelEdit = LabelEdit{editor->GetSafeHwnd(), tree.GetItemText(item)};
    // A class's label is its name and nothing else, so the edit box already holds the right text.
    if (GetItemObject(item).Kind() == ObjectKind::Class) return;
    // The value is shorter than the label, which would show beside the edit box.
    tree.SetItemText(item, "");
    // The tree control limits its edit box to the length of a label. Without an argument this
    // lifts the limit, so that longer values can be typed.
    editor->LimitText();
    editor->SetWindowText(*text);
}

// What the edit box starts with; nothing when the item may not be edited.
std::optional<CString> BasePropTree::GetEditableText(HTREEITEM item) {
    // Three kinds of item can be edited: a widget property gives the value part of its label, a
    // class its whole label, and a property its value as a string.
    const CString label = GetTreeCtrl().GetItemText(item);
    if (SafeGetItemData(item) == FolderCode::WidgetProperty) {
        const auto parts = SplitPropertyLabel(label);
        // The path is built from the name alone here, as the value is no part of what is asked
        // about.
        if (!parts || GetSceneSelection().ForEach(IsReadOnlyCallback, GetWidgetPropertyPath(item, parts->name),
                                                  *GetQuildoc()->GetAppProp())) {
            return std::nullopt;
        }
        return parts->value;
    }
    const ODBBaseClassPtr object = GetItemObject(item);
    if (object.Kind() == ObjectKind::Class && CanRename(object)) return label;
    if (const auto property = object.As<PropertyInfo>(); property && CanEditValue(*property)) {
        return CString(property->GetValueAsString());
    }
    return std::nullopt;
}

bool BasePropTree::CanEditValue(PropertyInfo& property) {
    const WindowMode mode = GetOwnerMode();
    if (IsClassInspector(mode)) {
        // In a class inspector the value can be edited only when the tree's root is itself a
        // property, not when it is a class.
        return ClassDefinitionsEditable && GetItemObject(GetTreeCtrl().GetRootItem()).Kind() == ObjectKind::Property;
    }
    // Elsewhere it takes an instance-level window with editable data, and a single value of a type
    // that can be typed.
    return IsInstanceLevel(mode) && InstanceDataEditable && !property.IsCollection() &&
           IsTypedAsText(property.GetType());
}

void BasePropTree::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    *result = FALSE;
    // A box shown from here takes the focus from the edit control, which ends the edit a second time.
    const std::optional<LabelEdit> edit = std::exchange(m_labelEdit, std::nullopt);
    // The second call finds m_labelEdit already emptied and stops here, so a value is committed
    // once.
    if (!edit) return;

    CTreeCtrl& tree = GetTreeCtrl();
    const TVITEM& edited = reinterpret_cast<NMTVDISPINFO*>(header)->item;
    // The notification's own copy of the text is cut to the length of a label.
    const CString text = edited.pszText ? win::WindowText(edit->editor) : std::string();
    // A notification may have given the item a newer label meanwhile.
    if (tree.GetItemText(edited.hItem).IsEmpty()) tree.SetItemText(edited.hItem, edit->savedLabel);
    // A cancelled edit has a null pszText and arrives here as empty text, with the old label
    // already back in place. Text that was deleted entirely is treated the same way and writes
    // nothing.
    if (text.IsEmpty()) return;
    if (SafeGetItemData(edited.hItem) == FolderCode::WidgetProperty) {
        return CommitWidgetValue(edited.hItem, edit->savedLabel, text);
    }

    const ODBBaseClassPtr object = GetItemObject(edited.hItem);
    if (!object || text == LazyPlaceholderText) return;
    if (object.As<ClassData>() && !TypedLabel(tree.m_hWnd, text)) return;
    // Comes before the commit, because a successful rename replaces this label with the stored
    // name.
    tree.SetItemText(edited.hItem, PendingLabel(text));
    if (const auto cls = object.As<ClassData>()) CommitClassName(cls, text);
    if (const auto property = object.As<PropertyInfo>()) CommitPropertyValue(property, text);
}

void BasePropTree::CommitWidgetValue(HTREEITEM item, const CString& savedLabel, const CString& text) {
    const auto old = SplitPropertyLabel(savedLabel);
    // An unchanged value is not written.
    if (!old || old->value == text) return;

    const CString label = PropertyLabel(old->name, text);
    // The new label takes the place of the name, so name and value go to the callback in one
    // string, such as "Layout.Width - 12".
    if (!GetSceneSelection().ForEach(SetPropertyCallback, GetWidgetPropertyPath(item, label),
                                     *GetQuildoc()->GetAppProp())) {
        // The old label returns before the message box opens, so the refused value does not show
        // behind it.
        GetTreeCtrl().SetItemText(item, savedLabel);
        AppMessageBox(IDS_VALUE_OUT_OF_RANGE, MB_OK, nullptr, nullptr, GetParentFrame());
        return;
    }
    GetTreeCtrl().SetItemText(item, label);
    // The companion view may be of another kind, in which case there is no form to bring up to
    // date.
    auto* form = dynamic_cast<WidgetValueEditor*>(GetCompanionView());
    if (form && HasFormThatShowsLabel(GetImageOfItem(GetTreeCtrl(), item))) form->LoadFromItem();
}

void BasePropTree::CommitClassName(const SmartRef<ClassData>& cls, const CString& name) {
    if (!CanRename(cls) || !IsValidIdentifier(name, /*showMessage=*/true)) return;
    if (WriteBlocked(cls, [&] { return cls->SetName(name); })) {
        // The item is looked up again by its class, and it shows the name that the class now
        // reports, not the typed text.
        GetTreeCtrl().SetItemText(FindItemWithData(AsItemData(cls)), cls->GetName());
    }
}

void BasePropTree::CommitPropertyValue(const SmartRef<PropertyInfo>& property, const CString& text) {
    const bool classLevel = IsClassLevel(GetOwnerMode());
    // Only a property whose type matches the database needs the confirmation, and any answer but
    // Yes drops the edit. At class level the text must also be a valid identifier, which is
    // checked before the user is asked.
    if (PropertyTypeMatchesDatabase(property)) {
        if (classLevel && !IsValidIdentifier(text, /*showMessage=*/true)) return;
        if (ConfirmDbUpdate(IDS_CONFIRM_CLASS_PROPERTY_VALUE, /*allowYesToAll=*/false, property->GetName()) != IDYES)
            return;
    }
    // On failure WriteBlocked has already reported what there is to report, and the right pane is
    // not told of a change.
    if (!WriteBlocked(property, [&] { return property->SetValueAsString(text); })) return;

    const CVAROFrame* frame = VaroFrameOf(*this);
    if (CView* pane = frame ? frame->GetPane<CView>(Pane::Right) : nullptr) {
        // At class level the pane gets a plain update without an object. Otherwise the hint and
        // the property tell it which value was edited.
        pane->OnUpdate(this, classLevel ? 0 : kHintValueEdited, classLevel ? nullptr : AsUpdateObject(property));
    }
}
