// What the tree's selection stands for, and closing the open scene for a while.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/SceneSuspension.h"
#include "editor/appmanager/tree/ProjTree.h"
#include "platform/classlib/app/MessageBox.h"
#include "platform/classlib/app/WaitCursor.h"
#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"

// Null, or an object that is not a DataInstance, gets an empty class name and so counts as Other.
// Callers can therefore pass the tree's selection without testing it.
ProjectItemKind ProjectItemKindOf(const ODBBaseClassPtr& object) {
    const SmartRef<DataInstance> instance = object.As<DataInstance>();
    const std::string_view className = instance ? instance->GetClassName() : "";
    if (className == schema::kApplicationClass) return ProjectItemKind::Application;
    return className == schema::kSceneClass ? ProjectItemKind::Scene : ProjectItemKind::Other;
}

ProjectItemKind CProjectFrame::GetSelectedItemKind() const {
    return ProjectItemKindOf(GetProjTree()->GetSelectedObject());
}

// Needs an item below the application, so it is false for one without scenes, and also for one
// whose scenes have not been fetched into the tree.
bool CProjectFrame::IsApplicationSelected() const {
    const ProjTree& tree = *GetProjTree();
    return GetSelectedItemKind() == ProjectItemKind::Application &&
           tree.GetTreeCtrl().GetChildItem(tree.GetSelectedItem());
}

// The scene is set for a selected scene, the application for either kind. If an application is
// selected and chooseOpeningScene is true, ChooseOpeningScene may fill in a scene, but the result
// is still Application.
ProjectItemKind CProjectFrame::GetSelectedAppAndScene(SmartRef<DataInstance>& scene,
                                                      SmartRef<DataInstance>* application, bool chooseOpeningScene) {
    const SmartRef<DataInstance> selected = GetProjTree()->GetSelectedObject().As<DataInstance>();
    const ProjectItemKind kind = ProjectItemKindOf(selected);
    const bool isApplication = kind == ProjectItemKind::Application;
    scene = kind == ProjectItemKind::Scene ? selected : nullptr;
    if (application) *application = isApplication ? selected : GetProjTree()->GetItemApplication();
    if (isApplication && chooseOpeningScene) ChooseOpeningScene(selected, scene);
    return kind;
}

HTREEITEM CProjectFrame::FindTreeItemByName(HTREEITEM parent, const char* name) const {
    return GetProjTree()->FindChild(parent, name);
}

// Tries the item right after the selected one first, which may be a scene if a scene is selected.
// The search that follows looks only among the top-level items.
bool CProjectFrame::SelectItemByName(const char* name) {
    ProjTree& tree = *GetProjTree();
    const HTREEITEM selected = tree.GetSelectedItem();
    HTREEITEM item = selected ? tree.GetTreeCtrl().GetNextSiblingItem(selected) : nullptr;
    if (!item || tree.GetTreeCtrl().GetItemText(item) != name) item = FindTreeItemByName(nullptr, name);
    return item && tree.SelectItemByCode(item);
}

// An application "Shop" gives {"Shop", ""}, its scene "Intro" gives {"Shop", "Intro"}, and a null
// item gives two empty names. Names are kept because an HTREEITEM is no longer valid once the tree
// has been emptied and filled again.
ProjectItemPath CProjectFrame::PathOfItem(HTREEITEM item) const {
    if (!item) return {};
    const CTreeCtrl& tree = GetProjTree()->GetTreeCtrl();
    const HTREEITEM parent = tree.GetParentItem(item);
    if (!parent) return {tree.GetItemText(item), {}};
    return {tree.GetItemText(parent), tree.GetItemText(item)};
}

// The way back from PathOfItem to an item; null if the application or the scene is not in the
// tree.
HTREEITEM CProjectFrame::RevealItem(const ProjectItemPath& path) {
    const HTREEITEM application = FindTreeItemByName(nullptr, path.application);
    if (!application || path.scene.IsEmpty()) return application;
    // The scenes may have no items until the application has been expanded, so this comes before
    // the search for one.
    GetProjTree()->ExpandItem(application);
    return FindTreeItemByName(application, path.scene);
}

// True if the command may go on, either because no application was open or because the open one
// has been closed. If the author declines, or DoClose is cancelled, it stays open and the result
// is false.
bool CProjectFrame::SuspendOpenScene(SuspendedScene& suspended) {
    if (!m_openApplication) return true;
    const auto undisturbed = GetProjTree()->Suspend();
    suspended.selection = PathOfItem(GetProjTree()->GetSelectedItem());
    if (MessageBox(LoadText(IDS_CONFIRM_TEMPORARY_CLOSE), LoadText(IDS_WARNING_CAPTION), MB_OKCANCEL) != IDOK) {
        return false;
    }
    // Noted before DoClose, which resets both references. If an application is open without a
    // scene, the names stay empty and ResumeOpenScene has nothing to reopen.
    if (m_openScene) suspended.open = {m_openApplication->GetName(), m_openScene->GetName()};
    return DoClose();
}

// False only if the scene's item cannot be found, for instance because the command has renamed it.
// Errors in opening are shown by OnFileOpen and do not change the result.
bool CProjectFrame::ResumeOpenScene(const SuspendedScene& suspended) {
    if (suspended.open.application.IsEmpty() || suspended.open.scene.IsEmpty()) return true;
    ProjTree& tree = *GetProjTree();
    const auto undisturbed = tree.Suspend();
    // The command may have changed the scenes of an application, whose item is then empty until they have been fetched.
    tree.CatchUp();
    const HTREEITEM scene = RevealItem(suspended.open);
    if (!scene) return false;
    // OnFileOpen works on the selection, so the scene has to be selected first. The author's own
    // selection is restored afterwards.
    if (tree.SelectItemByCode(scene)) OnFileOpen();
    if (const HTREEITEM selection = RevealItem(suspended.selection)) tree.SelectItemByCode(selection);
    return true;
}

// Compiles the whole application while the open scene is suspended. A refused suspension ends it
// without a message; a null application is reported.
bool CProjectFrame::CompileAppScenes(const SmartRef<DataInstance>& application) {
    const CWaitCursor waiting;
    const SceneSuspension suspension(*this);
    if (!suspension) return false;
    if (application) return GetQuildoc()->GetDbUtil()->CompileApplication(m_database, application->GetOID());
    AfxMessageBox(IDS_NOT_AN_APPLICATION_OR_SCENE);
    return false;
}
