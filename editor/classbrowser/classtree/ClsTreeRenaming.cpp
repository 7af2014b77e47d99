// Renaming classes and methods in place.
#include "editor/classbrowser/ClsTree.h"
#include "editor/dbupdate/definitions/ClassUpdates.h"
#include "editor/dbupdate/definitions/MethodUpdates.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "platform/database/Database.h"

bool CClsTree::CanRename(HTREEITEM item) const {
    if (!ClassDefinitionsEditable || !HasItem(item)) return false;
    const ODBBaseClassPtr object = GetItemObject(item);
    if (object.Kind() == ObjectKind::Class) return !IsClassBuilt(object);
    return object.Kind() == ObjectKind::Method && !IsInheritedMethod(item);
}

void CClsTree::BeginRenaming(HTREEITEM item) {
    // The editor needs the focus. Every browser hears of a new item, and only the one in use may take that.
    const HWND active = ::GetActiveWindow();
    if (!CanRename(item) || !IsWindowVisible() || (active && active != ::GetAncestor(m_hWnd, GA_ROOT))) return;
    SetFocus();
    // The commands of the menu and the keys then go to the item being named, as after a click on it.
    if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(this);
    GetTreeCtrl().EditLabel(item);
}

void CClsTree::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    *result = !CanRename(reinterpret_cast<NMTVDISPINFO*>(header)->item.hItem);
}

void CClsTree::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    *result = FALSE;
    // A message box takes the focus from the editor, which may end the edit once more.
    if (m_renaming) return;
    const win::ScopedValue renaming(m_renaming, true);

    const TVITEM& edited = reinterpret_cast<NMTVDISPINFO*>(header)->item;
    const HTREEITEM item = edited.hItem;
    if (!edited.pszText) return;
    const std::optional<CString> typed = TypedLabel(GetTreeCtrl().m_hWnd, edited.pszText);
    if (!typed) return;
    const CString& name = *typed;
    if (!IsValidIdentifier(name, /*showMessage=*/true) || !CanRename(item)) return;

    const ODBBaseClassPtr object = GetItemObject(item);
    GetTreeCtrl().SetItemText(item, PendingLabel(name));
    if (const auto cls = object.As<ClassData>()) {
        RenameClass(name, cls);
    } else {
        RenameMethod(name, object);
    }
    if (HasItem(item) && GetItemObject(item) == object) GetTreeCtrl().SetItemText(item, object->GetName());
}
