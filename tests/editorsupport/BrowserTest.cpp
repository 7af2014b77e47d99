#include "tests/editorsupport/BrowserTest.h"

#include "editor/classbrowser/OpenClassBrowser.h"
#include "editor/classbrowser/details/DescriptionEditor.h"
#include "editor/classbrowser/details/DetailsView.h"
#include "platform/win/Text.h"
#include "tests/editorsupport/FileDrop.h"
#include "tests/support/Input.h"
#include "tests/support/Wait.h"

namespace test {

void BrowserTest::OpenBrowser(const std::string& family) {
    ShowClassesWindow(m_connectionId);
    if (FramesNewestFirst.IsEmpty()) Abort("No Class Browser has opened.");
    m_browser = static_cast<VAROClsW*>(FramesNewestFirst.GetHead());
    Activate(m_browser->m_hWnd);
    if (!family.empty()) ChooseFamily(family);
}

void BrowserTest::ChooseFamily(const std::string& family) {
    Choose(FamilyCombo(), family);
    Settle();
}

void BrowserTest::ClickAt(POINT screenPoint) {
    RunBeside([&] { Click(screenPoint); });
}

void BrowserTest::SelectClass(const Texts& path) {
    const auto caretText = [&] { return TreeItemText(ClassTree().m_hWnd, ClassTree().GetSelectedItem()); };
    // A press makes the tree the active view before the tree sees the press, and a tree of a single item selects it
    // as it takes the focus. The press would then find the class selected, and the tree would begin to rename it half
    // a second later, taking the focus back into this window from whichever is in front by then. So the tree takes
    // the focus first, and the class that it has selected by then is not pressed.
    m_browser->SetActiveView(&ClassTree());
    if (caretText() != path.back()) ClickAt(TreeItemPoint(ClassTree().m_hWnd, path));
    if (!WaitUntil([&] { return caretText() == path.back(); })) Abort("The click did not select " + path.back());
    Settle();
}

void BrowserTest::SelectTab(UINT tabId) {
    Click(TabPoint(Tabs().m_hWnd, static_cast<int>(tabId - IDS_TAB_OBJECTS)));
    if (!WaitUntil([&] { return Tabs().GetCurrentTabId() == tabId; })) Abort("The click did not select the tab.");
    Settle();
}

void BrowserTest::Command(UINT id) {
    m_browser->SendMessage(WM_COMMAND, id);
    Settle();
}

bool BrowserTest::IsEnabled(UINT id) const {
    CCmdUI state(id);
    state.DoUpdate(*m_browser, /*disableIfNoHandler=*/true);
    return state.IsEnabled();
}

bool BrowserTest::IsChecked(UINT id) const {
    CCmdUI state(id);
    state.DoUpdate(*m_browser, /*disableIfNoHandler=*/true);
    return state.IsChecked();
}

void BrowserTest::DropFiles(HWND window, POINT screenPoint, const Texts& paths) {
    SendFileDrop(window, screenPoint, paths);
    Settle();
}

HWND BrowserTest::FamilyCombo() const {
    return Control(m_browser->m_hWnd, IDC_FAMILY_COMBO);
}

HWND BrowserTest::ObjectList() const {
    return ::GetDlgItem(Tabs().m_hWnd, IDC_OBJECTS_PANE);
}

HWND BrowserTest::QueryList() const {
    return ::GetDlgItem(Tabs().m_hWnd, IDC_QUERIES_PANE);
}

HWND BrowserTest::MethodTree() const {
    return Tabs().GetMethodsPane()->m_hWnd;
}

HWND BrowserTest::SuperclassTree() const {
    return Tabs().GetDetailsPane()->GetSuperclassTree()->m_hWnd;
}

HWND BrowserTest::Description() const {
    return Tabs().GetDetailsPane()->GetEditor()->m_hWnd;
}

Texts BrowserTest::TopClasses() {
    Settle();
    return TreeTexts(ClassTree().m_hWnd);
}

Texts BrowserTest::Objects() {
    Settle();
    return ListTexts(ObjectList());
}

std::string BrowserTest::Title() {
    Settle();
    return win::WindowText(m_browser->m_hWnd);
}

}  // namespace test
