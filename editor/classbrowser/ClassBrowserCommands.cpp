// The commands that a Class Browser's frame answers when its active pane does not.
#include "editor/appmanager/dialogs/AboutDlg.h"
#include "editor/classbrowser/ClassBrowserDoc.h"
#include "editor/classbrowser/ClassBrowserFrame.h"
#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/ConnectionSettings.h"
#include "editor/classbrowser/OpenClassBrowser.h"
#include "editor/classbrowser/lists/QueryList.h"
#include "editor/classbrowser/panes/TabView.h"
#include "editor/dbupdate/definitions/ClassUpdates.h"
#include "editor/dbupdate/definitions/MethodUpdates.h"
#include "editor/dbupdate/instances/InstanceUpdates.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/drop/DropState.h"
#include "editor/foundation/shared/AppStartingCursor.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "platform/database/Database.h"

namespace {

// Whether a window of that kind looks different now that instance data have been locked or unlocked.
bool ShowsInstanceLock(WindowMode mode) {
    if (mode == WindowMode::Instance || mode == WindowMode::PendingInstance) return true;
    return mode != WindowMode::SceneClass && !ClassDefinitionsEditable;
}

}  // namespace

BEGIN_MESSAGE_MAP(VAROClsW, CVAROFrame)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_MENUSELECT()
    ON_WM_HELPINFO()
    ON_COMMAND(ID_NEW_CLASS, OnNewClass)
    ON_COMMAND(ID_NEW_SUBCLASS, OnNewSubclass)
    ON_COMMAND(ID_NEW_OBJECT, OnNewObject)
    ON_COMMAND(ID_NEW_METHOD, OnNewMethod)
    ON_COMMAND(ID_NEW_QUERY, OnNewQuery)
    ON_COMMAND_RANGE(ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, OnPrint)
    ON_COMMAND_RANGE(ID_PRINT_CLASS_ITEMS, ID_PRINT_CLASS_ITEMS, OnPrint)
    ON_COMMAND(ID_VIEW_CLASS_TREE, OnViewClassTree)
    ON_COMMAND(ID_VIEW_CLASS_LIST, OnViewClassList)
    ON_COMMAND(ID_VIEW_CLASS_SUBTREE, OnViewClassSubtree)
    ON_COMMAND_RANGE(ID_VIEW_OBJECTS, ID_VIEW_DETAILS, OnViewTab)
    ON_COMMAND_RANGE(ID_HIDE_INHERITED, ID_SHOW_INHERITED, OnShowInherited)
    ON_COMMAND(ID_LOCK_INSTANCE_DATA, OnLockInstanceData)
    ON_COMMAND(ID_LOCK_CLASS_DEFINITIONS, OnLockClassDefinitions)
    ON_COMMAND(ID_DUPLICATE_WINDOW, OnDuplicateWindow)
    ON_COMMAND(ID_AUTO_SYNCHRONIZE, OnAutoSynchronize)
    ON_COMMAND(ID_ABOUT_VARO, OnAbout)
    ON_UPDATE_COMMAND_UI_RANGE(ID_NEW_CLASS, ID_NEW_METHOD, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_NEW_SUBCLASS, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_NEW_QUERY, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_PRINT_CLASS_ITEMS, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_CLASS_TREE, ID_VIEW_DETAILS, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_HIDE_INHERITED, ID_SHOW_INHERITED, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_LOCK_INSTANCE_DATA, ID_LOCK_CLASS_DEFINITIONS, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(ID_AUTO_SYNCHRONIZE, OnUpdateCommand)
END_MESSAGE_MAP()

// Save's number is also the inspector's "<<mixed values>>" string, which would otherwise show as its prompt.
void VAROClsW::OnMenuSelect(UINT id, UINT flags, HMENU menu) {
    CVAROFrame::OnMenuSelect(id, flags, menu);
    if (id == ID_SAVE_DESCRIPTION && !(flags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU))) SetMessageText("");
}

void VAROClsW::OnUpdateCommand(CCmdUI* ui) {
    ui->Enable(GetClassTree() && GetTabView() && IsCommandEnabled(ui->m_nID));
    ui->SetCheck(GetClassTree() && IsCommandChecked(ui->m_nID));
}

bool VAROClsW::IsCommandEnabled(UINT command) const {
    const ODBBaseClassPtr root = GetRootObject();
    const ODBBaseClassPtr selected = GetSelectedClass();
    switch (command) {
        case ID_NEW_CLASS:
            return ClassDefinitionsEditable && root;
        case ID_NEW_SUBCLASS:
        case ID_NEW_METHOD:
            return ClassDefinitionsEditable && selected;
        case ID_NEW_OBJECT:
            return InstanceDataEditable && IsClassBuilt(selected);
        case ID_NEW_QUERY:
            return ClassDefinitionsEditable && selected && EditorApp().GetOpenScene();
        case ID_FILE_PRINT:
        case ID_FILE_PRINT_DIRECT:
            return root || root == LocalWidgetsMarker;
        case ID_PRINT_CLASS_ITEMS:
            return root && GetClassTree()->GetSelectedItem();
        case ID_VIEW_CLASS_SUBTREE:
            return selected && selected != root;
        case ID_HIDE_INHERITED:
        case ID_SHOW_INHERITED:
            return root && !IsCommandChecked(command);
        case ID_AUTO_SYNCHRONIZE:
            return LastFocusedInspector != nullptr;
        default:
            return root.IsLive();
    }
}

bool VAROClsW::IsCommandChecked(UINT command) const {
    const bool showsHierarchy = GetClassTree()->GetFetchMode() == FetchMode::ClassHierarchy;
    switch (command) {
        case ID_VIEW_CLASS_TREE:
            return showsHierarchy && GetRootObject().Kind() == ObjectKind::Family;
        case ID_VIEW_CLASS_SUBTREE:
            return showsHierarchy && GetRootObject().Kind() == ObjectKind::Class;
        case ID_VIEW_CLASS_LIST:
            return !showsHierarchy;
        case ID_HIDE_INHERITED:
            return !m_showInherited;
        case ID_SHOW_INHERITED:
            return m_showInherited;
        case ID_LOCK_INSTANCE_DATA:
            return !InstanceDataEditable;
        case ID_LOCK_CLASS_DEFINITIONS:
            return !ClassDefinitionsEditable;
        case ID_AUTO_SYNCHRONIZE:
            return m_autoSynchronize;
        default:
            return false;
    }
}

void VAROClsW::OnNewClass() {
    const AppStartingCursor cursor;
    if (const auto family = FamilyOf(GetRootObject())) NewClass(family);
}

void VAROClsW::OnNewSubclass() {
    const AppStartingCursor cursor;
    if (const auto cls = GetSelectedClass().As<ClassData>()) NewSubClass(cls->GetFam(), cls);
}

void VAROClsW::OnNewObject() {
    const AppStartingCursor cursor;
    NewDataInstance(GetClassTree(), GetSelectedClass());
}

void VAROClsW::OnNewMethod() {
    const AppStartingCursor cursor;
    const auto cls = GetSelectedClass().As<ClassData>();
    if (!cls) return;
    // Only the Methods pane shows the new method, with its name ready to be given.
    GetTabView()->SelectTab(IDS_TAB_METHODS);
    NewMethod(cls);
}

void VAROClsW::OnNewQuery() {
    // The list knows its class only once it has been filled, and another tab may be showing.
    GetTabView()->RefreshPane(IDS_TAB_QUERIES, GetSelectedClass());
    GetTabView()->GetQueriesPane()->NewQuery();
}

void VAROClsW::OnPrint(UINT command) {
    if (command == ID_PRINT_CLASS_ITEMS) {
        GetClassTree()->PrintTabPane();
    } else {
        GetClassTree()->PrintWindow();
    }
    EnableWindow();
    SetActiveWindow();
}

void VAROClsW::OnViewClassTree() {
    ShowClasses(FamilyOf(GetRootObject()), FetchMode::ClassHierarchy);
}

void VAROClsW::OnViewClassList() {
    if (!IsCommandChecked(ID_VIEW_CLASS_LIST)) ShowClasses(FamilyOf(GetRootObject()), FetchMode::FlatClasses);
}

void VAROClsW::OnViewClassSubtree() {
    ShowClasses(GetSelectedClass().As<ClassData>(), FetchMode::ClassHierarchy);
}

void VAROClsW::ShowClasses(ODBBaseClassPtr root, FetchMode mode) {
    if (!root) return;
    CClsTree& tree = *GetClassTree();
    GetDocument()->SetClassPaneMode(mode);
    tree.SetFetchMode(mode);
    tree.WatchRootObject(std::move(root));
    if (!tree.GetSelectedItem()) tree.SetCaretText({});
    tree.Refill(/*keepSelection=*/true);
}

void VAROClsW::OnViewTab(UINT command) {
    GetTabView()->SelectTab(IDS_TAB_OBJECTS + (command - ID_VIEW_OBJECTS));
}

void VAROClsW::OnShowInherited(UINT command) {
    const bool shown = command == ID_SHOW_INHERITED;
    if (std::exchange(m_showInherited, shown) == shown) return;
    if (GetClassTree()->GetSelectedItem()) GetTabView()->ShowInherited(shown);
    WriteShowInherited(m_connectionId, shown);
}

void VAROClsW::OnLockInstanceData() {
    InstanceDataEditable = !InstanceDataEditable;
    if (!InstanceDataEditable) ClassDefinitionsEditable = false;
    // A refresh may close windows.
    for (CVAROFrame* frame : CList<CVAROFrame*>(FramesNewestFirst)) {
        if (!IsLive(frame) || !ShowsInstanceLock(frame->m_mode)) continue;
        if (auto* browser = dynamic_cast<VAROClsW*>(frame)) {
            browser->RefreshAfterLockChange();
        } else {
            frame->RefreshAll();
        }
    }
    WriteLockSettings(m_connectionId);
}

void VAROClsW::RefreshAfterLockChange() {
    const ODBBaseClassPtr selected = GetSelectedClass();
    RefreshAll();
    if (selected) GetTabView()->RefreshCurrentPane(selected);
}

void VAROClsW::OnLockClassDefinitions() {
    ClassDefinitionsEditable = !ClassDefinitionsEditable;
    WriteLockSettings(m_connectionId);
}

void VAROClsW::OnDuplicateWindow() {
    const CClsTree* tree = GetClassTree();
    if (!tree) return;
    const win::ScopedValue mode(NextClassPaneMode, tree->GetFetchMode());
    OpenClassWindowOn(tree->GetRootObject(), m_connectionId);
}

void VAROClsW::OnAbout() {
    CAboutDlg().DoModal();
}
