// The trees' context menus, their commands, and files that are dropped on a class.
#include "editor/classbrowser/ClassBrowserFrame.h"
#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/MediaFileDrop.h"
#include "editor/classbrowser/OpenClassBrowser.h"
#include "editor/classbrowser/details/DetailsView.h"
#include "editor/classbrowser/methods/ExecuteDialog.h"
#include "editor/classbrowser/methods/MethodSource.h"
#include "editor/classbrowser/panes/TabView.h"
#include "editor/dbupdate/TreeDragHelper.h"
#include "editor/dbupdate/definitions/ClassUpdates.h"
#include "editor/dbupdate/definitions/MethodUpdates.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/dialogs/DbWaitDialog.h"
#include "editor/foundation/shared/Clipboard.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "platform/database/Database.h"
#include "platform/playercore/DesignTimeApi.h"

namespace {

UINT ContextMenuOf(TreeMode mode) {
    if (mode == TreeMode::Classes) return IDR_CLASS_POPUP;
    return mode == TreeMode::Methods ? IDR_METHOD_POPUP : IDR_SUPERCLASS_POPUP;
}

}  // namespace

void CClsTree::OnDoubleClick(NMHDR* /*header*/, LRESULT* result) {
    const ItemData data = SafeGetItemData(GetItemUnderPointer());
    const bool opens = IsMethodsPane() ? IsObjectItem(data) : data != 0;
    if (opens) PostMessage(WM_COMMAND, IsMethodsPane() ? ID_OPEN_METHOD : ID_OPEN_ITEM);
    *result = opens;
}

void CClsTree::OnRightClick(NMHDR* /*header*/, LRESULT* result) {
    *result = TRUE;
    const CPoint screenPoint = GetCurrentMessage()->pt;
    const HTREEITEM item = GetItemUnderPointer();
    if (item) {
        m_rightClickSelecting = true;
        m_rightClickItem = item;
    }
    GetTreeCtrl().SelectItem(item);

    const HTREEITEM clicked = GetSelectedItem();
    const ItemData data = SafeGetItemData(clicked);
    const bool offersNew = ClassDefinitionsEditable && GetTreeMode() != TreeMode::Superclasses;
    if (data != FolderCode::LocalWidget && (data != 0 || offersNew)) RunContextMenu(screenPoint, clicked);
    // Only now do the tabs follow: a command that writes would have cut their fetch short.
    EndRightClickSelect();
}

void CClsTree::RunContextMenu(CPoint screenPoint, HTREEITEM clicked) {
    CMenu menu;
    CFrameWnd* frame = GetParentFrame();
    if (!frame || !menu.LoadMenu(ContextMenuOf(GetTreeMode()))) return;
    frame->SetActiveView(this);
    const int command =
        menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, screenPoint.x, screenPoint.y, frame);
    // The timer goes on while the menu is open, and a fetch may have selected another item or taken the clicked one
    // away. The command is for what the menu was opened on.
    if (command == 0 || (clicked && !HasItem(clicked))) return;
    if (GetSelectedItem() != clicked) GetTreeCtrl().SelectItem(clicked);
    SendMessage(WM_COMMAND, command);
}

void CClsTree::OnUpdateCommand(CCmdUI* ui) {
    ui->Enable(IsCommandEnabled(ui->m_nID));
    if (ui->m_nID == ID_POPUP_NEW_CLASS && GetSelectedObject()) ui->SetText(LoadText(IDS_MENU_NEW_SUBCLASS));
    if (ui->m_nID == ID_DUPLICATE_METHOD) {
        const bool inherited = IsInheritedMethod(GetSelectedItem());
        ui->SetText(LoadText(inherited ? IDS_MENU_REFINE_METHOD : IDS_MENU_DUPLICATE_METHOD));
    }
}

bool CClsTree::IsCommandEnabled(UINT command) {
    const ODBBaseClassPtr object = GetSelectedObject();
    const bool isClass = object.Kind() == ObjectKind::Class;
    const bool isMethod = object.Kind() == ObjectKind::Method;
    const bool mayEditClasses = IsClassPane() && ClassDefinitionsEditable && GetRootObject();
    switch (command) {
        case ID_OPEN_ITEM:
        case ID_FILE_OPEN:
            return object && GetRootObject();
        case ID_POPUP_NEW_CLASS:
            return mayEditClasses;
        case ID_DUPLICATE_CLASS:
            return mayEditClasses && isClass;
        case ID_TEAR_OFF:
            return !IsMethodsPane() && GetSelectedItemData() != 0;
        case ID_BUILD_CLASS:
            return mayEditClasses && isClass && !IsClassBuilt(object);
        case ID_COMPILE_CLASS:
            return IsClassPane() && IsClassBuilt(object);
        case ID_UNBUILD_CLASS:
            return mayEditClasses && IsClassBuilt(object) && !CountClassInstances(object);
        case ID_POPUP_NEW_METHOD:
            return ClassDefinitionsEditable && !(IsMethodsPane() && GetSelectedItem()) && GetClassPaneSelection();
        case ID_DUPLICATE_METHOD:
            return isMethod && ClassDefinitionsEditable;
        case ID_OPEN_METHOD:
        case ID_EXECUTE_METHOD:
            return isMethod;
        default:
            return false;
    }
}

void CClsTree::OnOpen() {
    const ODBBaseClassPtr object = GetSelectedObject();
    const VAROClsW* frame = ClassBrowserOf(*this);
    if (!object || !frame) return;
    if (const auto method = object.As<MethodInfo>()) {
        if (const auto cls = GetClassPaneSelection().As<ClassData>()) OpenMethodSource(method, cls, *this);
    } else {
        ShowObjectsWindow(object, /*newWindow=*/TRUE, static_cast<int>(frame->m_connectionId),
                          /*sceneObjectIds=*/nullptr, /*sceneItems=*/FALSE);
    }
}

void CClsTree::OnNewClass() {
    NewSubClass(GetFamily(), GetSelectedObject().As<ClassData>());
}

void CClsTree::OnDuplicateClass() {
    if (const auto cls = GetSelectedObject().As<ClassData>()) DuplicateClass(cls, cls->GetFam());
}

void CClsTree::OnTearOff() {
    const VAROClsW* frame = ClassBrowserOf(*this);
    if (frame) OpenClassWindowOn(ObjectOf(GetSelectedItemData()), frame->m_connectionId);
}

void CClsTree::OnChangeBuildState(UINT command) {
    // The notification of the change brings the tabs up to date.
    const ODBBaseClassPtr cls = GetSelectedObject();
    if (command == ID_BUILD_CLASS) {
        BuildClass(cls);
    } else {
        UnbuildClass(cls);
    }
}

void CClsTree::OnCompile() {
    const DbWaitDialog wait;
    CompileClass(GetSelectedObject());
}

void CClsTree::OnNewMethod() {
    NewMethod(GetClassPaneSelection().As<ClassData>());
}

void CClsTree::OnDuplicateMethod() {
    DuplicateMethod({GetSelectedObject(), this, GetSelectedItem()}, GetClassPaneSelection().As<ClassData>());
}

void CClsTree::OnExecuteMethod() {
    if (const auto method = GetSelectedObject().As<MethodInfo>()) CBehavDlg::Open(method);
}

void CClsTree::OnCut() {
    // A superclass outlives its item, so all of it can go on the clipboard.
    if (GetTreeMode() == TreeMode::Superclasses) {
        CopyCaretItem(/*noBusyIndicator=*/false);
        DeleteCaretObject();
    } else {
        CutCaretItem([this] { return DeleteCaretObject(); });
    }
}

void CClsTree::OnDelete() {
    const ODBBaseClassPtr object = GetSelectedObject();
    if (DeleteCaretObject()) GetDragHelper().ReleaseClipboardReferencing(QuillonObjectFormat, object);
}

bool CClsTree::DeleteCaretObject() {
    const ODBBaseClassPtr object = GetSelectedObject();
    if (GetTreeMode() == TreeMode::Superclasses) return RemoveSuperClass(*this, object.As<ClassData>());
    if (object.Kind() != ObjectKind::Class) return DeleteMethod(object);

    // The control moves the caret to a neighbour, which the tabs are to show once the database is free again.
    m_rightClickSelecting = true;
    const bool deleted = DeleteClass(object);
    if (deleted) OnItemSelected(nullptr, 0);
    m_rightClickItem = GetSelectedItem();
    EndRightClickSelect();
    return deleted;
}

void CClsTree::OnDropFiles(HDROP drop) {
    const win::ScopeExit finish([&] { ::DragFinish(drop); });
    CPoint point;
    ::DragQueryPoint(drop, &point);
    DropFileOnItem(drop, GetTreeCtrl().HitTest(point));
}

void CClsTree::DropFileOnItem(HDROP drop, HTREEITEM item) {
    const ODBBaseClassPtr cls = IsClassPane() ? GetItemObject(item) : nullptr;
    // The list belongs to the selected class.
    if (cls && DropMediaFiles(drop, cls) && cls == GetSelectedObject()) RefillObjectList(cls);
}
