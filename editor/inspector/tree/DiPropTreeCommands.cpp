// The tree's commands, and its drop target.
#include "editor/dbupdate/TreeDragHelper.h"
#include "editor/dbupdate/instances/ExternalEditing.h"
#include "editor/dbupdate/instances/InstanceDeletion.h"
#include "editor/dbupdate/values/ValueUpdates.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "editor/foundation/shared/Clipboard.h"
#include "editor/inspector/picture/DibDropTarget.h"
#include "editor/inspector/tree/DiPropTree.h"
#include "editor/inspector/tree/InstanceFetchJobs.h"
#include "platform/classlib/app/CmdUI.h"
#include "platform/database/Database.h"
#include "platform/playercore/DesignTimeApi.h"

namespace {

// OnOpen and OnUpdateOpen both ask this, so the command is offered on the same terms on which it
// acts. An instance without a valid object ID gives null.
SmartRef<DataInstance> StoredInstanceBehind(const ODBBaseClassPtr& object) {
    const auto instance = InstanceBehind(object);
    return instance && instance->ValidOID() ? instance : nullptr;
}

bool OffersEditing(DbType type) {
    // Relies on the order of DbType: a type added between Integer and String is offered for
    // editing too.
    return (type >= DbType::Integer && type <= DbType::String) || type == DbType::Date ||
           type == DbType::MultimediaObject;
}

}  // namespace

int CDiPropTree::OnCreate(CREATESTRUCT* cs) {
    if (BasePropTree::OnCreate(cs) == -1) return -1;
    // A failed registration is reported but does not stop the creation of the window.
    if (!m_dropTarget->Register(this)) AppMessageBox(IDS_REGISTER_DROP_TARGET_FAILED);
    DragAcceptFiles();
    return 0;
}

void CDiPropTree::OnOpen() {
    const auto instance = StoredInstanceBehind(GetSelectedObject());
    if (!instance) return;
    ShowObjectsWindow(instance, /*newWindow=*/TRUE, VaroFrameOf(*this)->m_connectionId, nullptr, /*sceneItems=*/FALSE);
    EndRightClickSelect();
}

void CDiPropTree::OnUpdateOpen(CCmdUI* ui) {
    ui->Enable(StoredInstanceBehind(GetSelectedObject()).IsLive());
}

// The top item shares its menu with the Class Browser's object list, where these commands belong.
void CDiPropTree::OnUpdateClassCommand(CCmdUI* ui) {
    ui->Enable(FALSE);
}

// Multimedia content opens in an external program, and simple values are edited in place as the
// item's label. References to objects, and properties without a value, are left alone.
void CDiPropTree::OnEditValue() {
    const auto property = GetSelectedObject().As<PropertyInfo>();
    if (!property || !property->GetValue()) return;
    if (property->IsMultimedia()) {
        FetchObjectItems(property);
    } else if (!property->IsType(DbType::Object)) {
        GetTreeCtrl().EditLabel(GetSelectedItem());
    }
}

void CDiPropTree::OnUpdateEditValue(CCmdUI* ui) {
    const auto property = GetSelectedObject().As<PropertyInfo>();
    ui->Enable(property && InstanceDataEditable && OffersEditing(property->GetType()));
}

void CDiPropTree::FetchObjectItems(ODBBaseClassPtr object) {
    SubmitFetchJob(OpenMMContentJob, NewRequest(TVI_ROOT, object), ThreadLevel::Immediate);
}

// Deleting the top instance closes the window.
bool CDiPropTree::RemoveCaretObject() {
    const ODBBaseClassPtr object = GetSelectedObject();
    if (object.Kind() == ObjectKind::DataInstance) return DeleteDataInstance(object);
    // In the right pane a member can stand at the top level. It has no parent item then, and its
    // collection is the root object.
    const HTREEITEM parent = GetTreeCtrl().GetParentItem(GetSelectedItem());
    return object.Kind() == ObjectKind::Property &&
           DeleteCollectionValue(*this, parent ? GetItemObject(parent) : GetRootObject(), object);
}

void CDiPropTree::OnEditCut() {
    if (GetSelectedObject()) CutCaretItem([this] { return RemoveCaretObject(); });
}

void CDiPropTree::OnEditDelete() {
    // Deleting the top instance closes the window, so the tree has to outlast its own command
    // handler.
    const CallScope keepAlive(*this);
    // Fetched before the removal, after which the selection no longer leads to it. The clipboard
    // is released only if the object was really removed, since otherwise its reference still
    // holds.
    const ODBBaseClassPtr object = GetSelectedObject();
    if (RemoveCaretObject()) GetDragHelper().ReleaseClipboardReferencing(QuillonObjectFormat, object);
}

void CDiPropTree::OnEditPaste() {
    // Pasting can change the tree that it is called from, so the tree is held here as well.
    const CallScope keepAlive(*this);
    m_dropTarget->Paste(*this, GetSelectedItem());
}
