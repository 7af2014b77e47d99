/*
 * Drives a Class Browser window through its menus, trees and lists, as the journeys need it. The
 * constructor opens the window from the manager and keeps its handle, which the other methods
 * start from. Menu commands go through Pick, which brings the window to the front first, and they
 * act on the class selected in the tree, so a class is made or selected before it is inspected,
 * built or given members. Steps that finish later are waited for by a visible sign, such as a
 * filled tree or an enabled menu item.
 */
#include "tests/journeys/BrowserDriver.h"

#include "editor/classbrowser/ClassBrowserIds.h"
#include "platform/queries/QueryIds.h"

namespace test {
namespace {

constexpr char kInstanceMethods[] = "Instance Methods";

}  // namespace

BrowserDriver::BrowserDriver(VaroDriver& varo, const std::string& family) {
    // Several browsers can be open under the same caption, so the windows there before the command
    // are noted and the new one is told from them.
    const std::vector<HWND> known = TopWindows();
    varo.Pick({"File", "Database Administration..."});
    m_window = WaitForNewWindow("VARO Class Browser", known);
    Activate(m_window);
    Choose(Control(m_window, IDC_FAMILY_COMBO), family);
    Require([this] { return !TreeTexts(ClassTree()).empty(); }, "the classes of " + family);
}

HWND BrowserDriver::ClassTree() const {
    return Descendants(m_window, WC_TREEVIEW).at(0);
}

void BrowserDriver::Pick(const Texts& menuPath) {
    Activate(m_window);
    PickMenu(m_window, menuPath);
}

void BrowserDriver::SelectClass(const Texts& path) {
    SelectInTree(ClassTree(), path);
}

void BrowserDriver::NewClass(const std::string& name) {
    Pick({"File", "New", "Class"});
    EnterLabel(ClassTree(), name);
}

InspectorDriver BrowserDriver::InspectClass() {
    Activate(m_window);
    // The double click is handed over as an action, so that InspectorDriver can run it and take
    // the window that it opens.
    return InspectorDriver([this] { DoubleClick(TreeItemPoint(ClassTree(), TreeSelection(ClassTree()))); });
}

void BrowserDriver::Build() {
    Pick({"Class", "Build"});
    // File > New > Object becomes enabled once the class is built, which makes it the sign that
    // the build is over.
    Require([this] { return FindMenuItem(m_window, {"File", "New", "Object"}).enabled; }, "the build");
}

HWND BrowserDriver::ShowTab(const char* name, int paneId) {
    Pick({"View", name});
    // The class tree on the left has the id of the Objects pane.
    const HWND pane = Control(Descendants(m_window, WC_TABCONTROL).at(0), paneId);
    // The pane is found whether or not it is showing, so its handle alone does not tell that the
    // tab has changed.
    Require([&] { return ::IsWindowVisible(pane); }, name);
    return pane;
}

HWND BrowserDriver::Objects() {
    return ShowTab("Objects", IDC_OBJECTS_PANE);
}

HWND BrowserDriver::Methods() {
    return ShowTab("Methods", IDC_METHODS_PANE);
}

HWND BrowserDriver::Queries() {
    return ShowTab("Queries", IDC_QUERIES_PANE);
}

InspectorDriver BrowserDriver::NewObject() {
    return InspectorDriver([this] { Pick({"File", "New", "Object"}); });
}

InspectorDriver BrowserDriver::InspectObject(const std::string& name) {
    // Another window may lie over the list, as after a program that was in front has ended.
    Activate(m_window);
    return InspectorDriver([&] { DoubleClick(ListItemPoint(Objects(), name)); });
}

void BrowserDriver::NewQuery(const std::string& name, const std::string& condition) {
    Pick({"File", "New", "Query"});
    const HWND dialog = WaitForWindow("Query");
    TypeInto(Control(dialog, IDC_QUERY_NAME), name);
    TypeInto(Control(dialog, IDC_QUERY_CONDITION), condition);
    Press(dialog, IDOK);
    WaitUntilGone(dialog);
}

HWND BrowserDriver::NewMethod(const std::string& name) {
    const HWND methods = Methods();
    // The tree must have been filled before a method is added, or the new label could be looked
    // for too early.
    Require([&] { return !TreeTexts(methods).empty(); }, "the methods");
    Pick({"File", "New", "Method"});
    EnterLabel(methods, name);
    // Naming the method does not open it; the double click on its item brings up the editor.
    DoubleClick(TreeItemPoint(methods, {kInstanceMethods, name}));
    return WaitForWindow(name + " - Method Editor");
}

HWND BrowserDriver::ExecuteMethod(const std::string& name) {
    Click(TreeItemPoint(ShowTab("Methods", IDC_METHODS_PANE), {kInstanceMethods, name}), MouseButton::Right);
    PickPopup({"Execute..."});
    return WaitForWindow("Execute Method - " + name);
}

}  // namespace test
