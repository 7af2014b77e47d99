// A fixture that opens real Class Browsers on the test database.
#pragma once

#include <string>

#include "editor/classbrowser/ClassBrowserFrame.h"
#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/ClsTree.h"
#include "editor/classbrowser/panes/TabView.h"
#include "editor/foundation/FoundationIds.h"
#include "tests/editorsupport/EditorTest.h"
#include "tests/support/Controls.h"

namespace test {

// Add the classes first, then call OpenBrowser. The other members work on m_browser, and return when it has settled.
class BrowserTest : public EditorTest {
protected:
    // Opens a browser, makes it m_browser and picks the family; none for an empty name.
    void OpenBrowser(const std::string& family = schema::kUserFamily);
    void ChooseFamily(const std::string& family);
    // From another thread, because a tree or list waits in a loop of its own to see whether a press becomes a drag.
    static void ClickAt(POINT screenPoint);
    // Selects the class at a path of labels, with a click unless the tree selected it as it took the focus.
    void SelectClass(const Texts& path);
    // Clicks a tab, given its IDS_TAB_ id.
    void SelectTab(UINT tabId);

    // As from the menu: the active pane is asked first, and a disabled command does nothing.
    void Command(UINT id);
    bool IsEnabled(UINT id) const;
    bool IsChecked(UINT id) const;
    // Sends WM_DROPFILES, as the shell does.
    void DropFiles(HWND window, POINT screenPoint, const Texts& paths);

    CClsTree& ClassTree() const { return *m_browser->GetClassTree(); }
    TabView& Tabs() const { return *m_browser->GetTabView(); }
    HWND FamilyCombo() const;
    HWND ObjectList() const;
    HWND QueryList() const;
    HWND MethodTree() const;
    HWND SuperclassTree() const;
    HWND Description() const;

    // What the panes show once they have settled.
    Texts TopClasses();
    Texts Objects();
    std::string Title();

    VAROClsW* m_browser = nullptr;
};

}  // namespace test
