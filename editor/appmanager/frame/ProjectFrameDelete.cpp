// Copying, cutting and deleting the selected application or scene.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/CommandErrors.h"
#include "editor/appmanager/CommandScopes.h"
#include "editor/appmanager/ProjectFrame.h"
#include "editor/appmanager/tree/ProjTree.h"
#include "editor/dbupdate/TreeDragHelper.h"
#include "editor/dbupdate/UpdateProtocol.h"
#include "editor/dbupdate/UpdateSteps.h"
#include "editor/dbupdate/instances/InstanceDeletion.h"
#include "editor/dbupdate/instances/OwnedObjects.h"
#include "editor/foundation/shared/Clipboard.h"
#include "platform/classlib/app/CmdUI.h"
#include "platform/classlib/ole/OleDataSource.h"

namespace {

constexpr char kDeleteApplicationQuestion[] =
    "This will delete the selected Application and all of its Scenes.  Continue?";
constexpr char kDeleteSceneQuestion[] = "This will delete the selected Scene.  Continue?";

void UnlinkScene(DataInstance& application, const SmartRef<DataInstance>& scene) {
    const auto scenes = ThrowIfFailed(OpenCollection(application, kScenesProperty));
    const auto members = ThrowIfFailed(scenes->GetValue())->GetValueCollection();
    if (!members) return;
    for (const auto& member : members) {
        if (member->GetDataInstance() != scene) continue;
        member->GetPropertyInfo(kThrowOnError)->DeleteFromSet(kThrowOnError);
        return;
    }
}

bool DeleteSelectedScene(ProjTree& tree, const SmartRef<DataInstance>& scene) {
    DbUpdateScope block(/*callerHoldsBlock=*/false, /*noBusyCallback=*/true);
    if (!block) {
        BeepDatabaseBusy();
        return false;
    }
    if (const auto application = tree.GetItemApplication()) UnlinkScene(*application, scene);
    block.End();
    return DeleteDataInstance(scene, /*callerHoldsBlock=*/false, /*cascade=*/true);
}

bool DeleteSelectedApplication(ProjTree& tree, const SmartRef<DataInstance>& application) {
    const HTREEITEM item = tree.GetSelectedItem();
    // Or the tree would fetch the scenes again while they go.
    tree.GiveUpApplication(item);
    if (!DeleteDataInstance(application, /*callerHoldsBlock=*/false, /*cascade=*/true)) return false;
    if (IsItemShown(&tree, item)) tree.GetTreeCtrl().DeleteItem(item);
    return true;
}

}  // namespace

void CProjectFrame::OnCopy() {
    GetProjTree()->CopyCaretItem(/*noBusyIndicator=*/true);
}

void CProjectFrame::OnUpdateCopy(CCmdUI* ui) {
    ui->Enable(IsReady() && GetSelectedItemKind() != ProjectItemKind::Other);
}

void CProjectFrame::OnCut() {
    ProjTree& tree = *GetProjTree();
    if (!tree.GetSelectedItem() || QuillonObjectFormat == 0) return;
    CTreeDragHelper& helper = tree.GetDragHelper();
    helper.ReleaseClipboardPayload(QuillonObjectFormat);
    auto source = std::make_unique<COleDataSource>();
    helper.CacheTextData(*source, tree);
    helper.CacheBitmapData(*source, tree, nullptr);
    if (!DoDelete(tree.GetSelectedObject())) {
        helper.CachePayloadData(*source, tree, QuillonObjectFormat, /*callerHoldsBlock=*/false,
                                /*noBusyIndicator=*/true);
    }
    source.release()->SetClipboard();
}

// A payload only refers to its object, so what was cut could never be pasted.
void CProjectFrame::OnUpdateCut(CCmdUI* ui) {
    ui->Enable(FALSE);
}

void CProjectFrame::OnDelete() {
    ProjTree& tree = *GetProjTree();
    const auto undisturbed = tree.Suspend();
    const ODBBaseClassPtr object = tree.GetSelectedObject();
    const bool isApplication = ProjectItemKindOf(object) == ProjectItemKind::Application;
    const char* question = isApplication ? kDeleteApplicationQuestion : kDeleteSceneQuestion;
    if (MessageBox(question, "Warning", MB_ICONWARNING | MB_OKCANCEL) != IDOK) return;
    // A fetch that ends while the box is open can move the selection to something that was not asked about.
    if (tree.GetSelectedObject() != object) return;
    if (DoDelete(object)) tree.GetDragHelper().ReleaseClipboardReferencing(QuillonObjectFormat, object);
}

void CProjectFrame::OnUpdateDelete(CCmdUI* ui) {
    const ODBBaseClassPtr selected = GetProjTree()->GetSelectedObject();
    ui->Enable(IsReady() && ProjectItemKindOf(selected) != ProjectItemKind::Other && !IsOpen(selected));
}

bool CProjectFrame::IsOpen(const ODBBaseClassPtr& object) const {
    const SmartRef<DataInstance> instance = object.As<DataInstance>();
    return instance && (instance == m_openApplication || instance == m_openScene);
}

bool CProjectFrame::DoDelete(const ODBBaseClassPtr& object) {
    const ProjectItemKind kind = ProjectItemKindOf(object);
    if (kind == ProjectItemKind::Other) return false;
    const bool isScene = kind == ProjectItemKind::Scene;
    if (IsOpen(object)) {
        MessageBox(LoadText(isScene ? IDS_CANNOT_DELETE_OPEN_SCENE : IDS_CANNOT_DELETE_OPEN_APPLICATION));
        return false;
    }
    bool deleted = false;
    ReportingErrors("DoDelete", IDS_DELETE_FAILED, [&] {
        const CWaitCursor waiting;
        const HiddenWaitDialog talking;
        deleted =
            (isScene ? DeleteSelectedScene : DeleteSelectedApplication)(*GetProjTree(), object.As<DataInstance>());
    });
    return deleted;
}
