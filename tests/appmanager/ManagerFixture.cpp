/*
 * Runs the project frame inside the test process and gives tests a way to change the database,
 * drive the tree and read back what it shows. SetUp opens the frame, keeps plain pointers to it
 * and its tree, and connects it; the other helpers work through those pointers. Helpers that end
 * in Settle leave a tree that has caught up, while AddScene alone does not, so its callers settle
 * themselves. TearDown disconnects before it destroys the window.
 */
#include "editor/foundation/app/EditorApp.h"
#include "platform/classlib/app/CmdUI.h"
#include "tests/appmanager/ManagerTest.h"

namespace test {

void ManagerTest::SetUp() {
    EditorTest::SetUp();
    ASSERT_TRUE(EditorApp().OpenApplicationManager());
    m_frame = EditorApp().GetProjectFrame();
    m_tree = m_frame->GetProjTree();
    // Before any message is pumped, so that the Connect which the frame has posted finds itself disabled.
    m_frame->UseConnection(m_connectionId);
    Settle();
}

void ManagerTest::TearDown() {
    // The frame is asked for again instead of using m_frame, because a test may have closed it;
    // then there is nothing to disconnect or destroy.
    if (CProjectFrame* frame = EditorApp().GetProjectFrame()) {
        frame->DoDisconnect(/*offerCancel=*/false);
        ::DestroyWindow(frame->m_hWnd);
    }
    EditorTest::TearDown();
}

SmartRef<ClassData> ManagerTest::LibraryClass(const char* name) const {
    return m_database->GetClassData(schema::kLibraryFamily, name);
}

SmartRef<DataInstance> ManagerTest::AddApplication(const std::string& name, const Texts& scenes) {
    const SmartRef<DataInstance> application = [&] {
        // One savepoint spans the application and its scenes. It ends with the lambda, before
        // Settle runs.
        DbSavepoint together(m_database);
        const SmartRef<DataInstance> added = AddInstance(LibraryClass(schema::kApplicationClass), name);
        for (const std::string& scene : scenes) AddScene(added, scene);
        together.Commit();
        return added;
    }();
    Settle();
    return application;
}

SmartRef<DataInstance> ManagerTest::AddScene(const SmartRef<DataInstance>& application, const std::string& name) {
    const SmartRef<DataInstance> scene = AddInstance(LibraryClass(schema::kSceneClass), name);
    // The link is stored from both sides: the scene names its owner, and the application lists the
    // scene.
    scene->GetPropertyInfo(schema::kOwningApplication)->SetValueAsReference(kThrowOnError, application);
    application->GetPropertyInfo(schema::kScenes)->AddValueAsReference(kThrowOnError, scene);
    return scene;
}

// An empty path gives null, which stands for the root. Each parent is expanded before its child is
// looked up, but the last item is left as it is.
HTREEITEM ManagerTest::Item(const Texts& path) {
    HTREEITEM item = nullptr;
    for (const std::string& name : path) {
        m_tree->ExpandItem(item);
        item = m_frame->FindTreeItemByName(item, name.c_str());
        if (!item) Abort("No item " + name);
    }
    return item;
}

void ManagerTest::Select(const Texts& path) {
    m_tree->SelectItemByCode(Item(path));
}

// Climbs from the selected item to the root, putting each name in front. Without a selection the
// result is empty.
Texts ManagerTest::Selection() const {
    const CTreeCtrl& tree = m_tree->GetTreeCtrl();
    Texts path;
    for (HTREEITEM item = tree.GetSelectedItem(); item; item = tree.GetParentItem(item)) {
        path.insert(path.begin(), tree.GetItemText(item).Str());
    }
    return path;
}

bool ManagerTest::IsEnabled(UINT command) const {
    CCmdUI state(command);
    // A command that nobody handles counts as disabled.
    state.DoUpdate(*m_frame, /*disableIfNoHandler=*/true);
    return state.IsEnabled();
}

void ManagerTest::Command(UINT command) {
    m_frame->SendMessage(WM_COMMAND, command);
    Settle();
}

}  // namespace test
