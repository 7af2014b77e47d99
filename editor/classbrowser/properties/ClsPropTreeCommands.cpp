// The tree's messages, and its commands for properties and for the class at its top.
#include "editor/classbrowser/properties/ClassPropertyJobs.h"
#include "editor/classbrowser/properties/ClsPropTree.h"
#include "editor/dbupdate/TreeDragHelper.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/definitions/ClassUpdates.h"
#include "editor/dbupdate/definitions/DefaultDisplay.h"
#include "editor/dbupdate/definitions/PropertyUpdates.h"
#include "editor/dbupdate/fetch/PropertyFetchJobs.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/dialogs/DbWaitDialog.h"
#include "editor/foundation/shared/Clipboard.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "editor/inspector/InspectorFrame.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/database/Database.h"
#include "platform/playercore/DesignTimeApi.h"

BEGIN_MESSAGE_MAP(CClsPropTree, BasePropTree)
    ON_WM_CREATE()
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpanding)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDoubleClick)
    ON_COMMAND(ID_NEW_PROPERTY, OnNewProperty)
    ON_COMMAND(ID_POPUP_NEW_PROPERTY, OnNewProperty)
    ON_COMMAND(ID_EDIT_PROPERTY, OnEditProperty)
    ON_COMMAND(ID_DUPLICATE_PROPERTY, OnDuplicateProperty)
    ON_COMMAND(ID_EDIT_CUT, OnCut)
    ON_COMMAND(ID_EDIT_PASTE, OnPaste)
    ON_COMMAND(ID_DELETE_ITEM, OnDelete)
    ON_COMMAND(ID_FILE_OPEN, OnOpen)
    ON_COMMAND(ID_OPEN_ITEM, OnOpen)
    ON_COMMAND(ID_COMPILE_CLASS, OnCompile)
    ON_UPDATE_COMMAND_UI(ID_NEW_PROPERTY, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_POPUP_NEW_PROPERTY, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PROPERTY, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_DUPLICATE_PROPERTY, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_DELETE_ITEM, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_OPEN_ITEM, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_COMPILE_CLASS, OnUpdateCommand)
    // The rest of the class menu belongs to the Class Browser. Without a handler here, it shows as disabled.
END_MESSAGE_MAP()

int CClsPropTree::OnCreate(CREATESTRUCT* cs) {
    if (BasePropTree::OnCreate(cs) == -1) return -1;
    if (!m_dropTarget.Register(this)) AppMessageBox(IDS_REGISTER_DROP_TARGET_FAILED);
    return 0;
}

void CClsPropTree::OnUpdateCommand(CCmdUI* ui) {
    const ODBBaseClassPtr selected = GetSelectedObject();
    switch (ui->m_nID) {
        case ID_NEW_PROPERTY:
            return ui->Enable(ClassDefinitionsEditable && Frame().GetObjectId() == 0 && !Frame().m_noSingleObject);
        case ID_POPUP_NEW_PROPERTY:
            return ui->Enable(ClassDefinitionsEditable && !GetSelectedItem());
        case ID_EDIT_PROPERTY:
        case ID_DUPLICATE_PROPERTY:
            return ui->Enable(selected && CanEditClassDefinition(GetCommandClass()));
        case ID_EDIT_CUT:
        case ID_DELETE_ITEM:
            return ui->Enable(CanDeleteProperty());
        case ID_FILE_OPEN:
            return ui->Enable(selected.Kind() == ObjectKind::Class);
        case ID_OPEN_ITEM:
            return ui->Enable(selected.IsLive());
        case ID_COMPILE_CLASS:
            return ui->Enable(IsClassBuilt(selected));
    }
}

SmartRef<ClassData> CClsPropTree::GetCommandClass() {
    const auto property = GetSelectedProperty();
    return property ? property->GetCls() : GetSelectedObject().As<ClassData>();
}

bool CClsPropTree::CanDeleteProperty() {
    const auto property = GetSelectedProperty();
    if (!property) return false;
    if (IsDefaultDisplayItem(GetTreeCtrl(), GetSelectedItem())) return true;
    const auto topClass = GetItemObject(GetTreeCtrl().GetRootItem()).As<ClassData>();
    return ClassDefinitionsEditable && InstanceDataEditable && !(topClass && topClass->IsPropInSuperClasses(property));
}

void CClsPropTree::OnNewProperty() {
    // The empty right tree acts for the left one, and the only class that can be selected there is the one at the top.
    auto* main = Frame().GetPane<CClsPropTree>(Pane::Left);
    if (const auto cls = main ? main->GetRootObject().As<ClassData>() : nullptr) main->AddNewPropertyToClass(cls);
}

bool CClsPropTree::AddNewPropertyToClass(const SmartRef<ClassData>& cls) {
    const CallScope keepAlive(*this);
    if (!CommitDefinition()) return false;
    DbUpdateScope update;
    if (!update) return false;
    const SmartRef<PropertyInfo> property = cls->AddNewProperty();
    update.End();
    if (!Reported(property, cls)) return false;

    // The item does not exist before the refill that the database is asking for, which selects it by this text.
    SetCaretText(PropertyItemLabel(*property, /*valueView=*/false));
    if (property->IsNewAfterBuild()) cls->Invalidate(cls->GetRequestID(), InvalidateScope::Definition);
    return true;
}

void CClsPropTree::OnEditProperty() {
    // After a right click the form does not show the property yet.
    EndRightClickSelect();
    if (CView* companion = GetCompanionView()) companion->SetFocus();
}

void CClsPropTree::OnDoubleClick(NMHDR*, LRESULT* result) {
    *result = GetItemObject(GetItemUnderPointer()).Kind() == ObjectKind::Property;
    if (*result) PostMessage(WM_COMMAND, ID_EDIT_PROPERTY);
}

void CClsPropTree::OnDuplicateProperty() {
    if (const auto property = GetSelectedProperty()) {
        DuplicateProperty({property, this, GetSelectedItem()}, property->GetCls());
    }
}

bool CClsPropTree::DeleteSelectedProperty() {
    const CallScope keepAlive(*this);
    if (!DeleteProperty(*this, GetSelectedObject())) return false;
    // After a right click the form still shows another property, perhaps with edits.
    if (m_hWnd && CommitDefinition() && m_hWnd) {
        m_lastSelectedPropItem = nullptr;
        Frame().ShowInRightPane<CClsPropTree>();
    }
    return true;
}

void CClsPropTree::OnCut() {
    if (CanDeleteProperty()) CutCaretItem([this] { return DeleteSelectedProperty(); });
}

void CClsPropTree::OnPaste() {
    const CallScope keepAlive(*this);
    if (CommitDefinition() && m_hWnd) m_dropTarget.Paste(*this, GetSelectedItem());
}

void CClsPropTree::OnDelete() {
    const ODBBaseClassPtr property = GetSelectedObject();
    if (CanDeleteProperty() && DeleteSelectedProperty()) {
        GetDragHelper().ReleaseClipboardReferencing(QuillonObjectFormat, property);
    }
}

void CClsPropTree::OnOpen() {
    const ODBBaseClassPtr object = GetSelectedObject();
    if (const auto cls = object && !object->IsCollection() ? ClassBehind(object) : nullptr) {
        ShowObjectsWindow(cls, /*newWindow=*/TRUE, Frame().m_connectionId, nullptr, /*sceneItems=*/FALSE);
        EndRightClickSelect();
    }
}

void CClsPropTree::OnCompile() {
    if (const auto cls = GetSelectedObject().As<ClassData>()) {
        const DbWaitDialog wait;
        CompileClass(cls);
    }
}
