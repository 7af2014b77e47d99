// The Application Manager in the test's own process, connected to a new database. There is no stage, so no scene can
// be opened: what needs one is tested on the real program, in tests/journeys.
#pragma once

#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/ProjectFrame.h"
#include "editor/appmanager/tree/ProjTree.h"
#include "tests/editorsupport/EditorTest.h"
#include "tests/support/Controls.h"
#include "tests/support/Dialogs.h"
#include "tests/support/Wait.h"

namespace test {

class ManagerTest : public EditorTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // These write straight to the database. Only the first waits for the tree to follow.
    SmartRef<DataInstance> AddApplication(const std::string& name, const Texts& scenes = {});
    SmartRef<DataInstance> AddScene(const SmartRef<DataInstance>& application, const std::string& name);
    SmartRef<ClassData> LibraryClass(const char* name) const;

    // Paths are an application, or an application and its scene, for which the application is expanded.
    HTREEITEM Item(const Texts& path);
    void Select(const Texts& path);
    Texts Selection() const;
    Texts Applications() const { return TreeTexts(m_tree->m_hWnd); }
    // As they stand: a collapsed application has the one child "!".
    Texts ScenesOf(const std::string& application) { return TreeTexts(m_tree->m_hWnd, Item({application})); }

    bool IsEnabled(UINT command) const;
    // Runs the command, and lets the tree follow.
    void Command(UINT command);

    CProjectFrame* m_frame = nullptr;
    ProjTree* m_tree = nullptr;
};

}  // namespace test
