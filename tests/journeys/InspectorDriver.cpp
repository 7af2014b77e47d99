/*
 * Works an inspector through its tree and the edit fields beside it, with the mouse, the keyboard
 * and the menus. Every access to a property goes through PathOf, which opens the groups on the way
 * and finds the label by how it starts, as its end changes with the value. Methods that change
 * something then wait until the tree shows the result, so the next call can rely on it.
 */
#include "tests/journeys/InspectorDriver.h"

#include <algorithm>

#include "editor/classbrowser/definition/DefinitionFormIds.h"
#include "platform/win/Text.h"
#include "tests/support/Input.h"
#include "tests/support/Menus.h"

namespace test {
namespace {

// Parts the name from what is shown after it in a label: PathOf searches with it, and Shown cuts
// it off.
const std::string kAfterName = " - ";

// The lists of the definition form are filled when they drop down.
void DropDownAndChoose(HWND box, const std::string& text) {
    ::SendMessage(box, CB_SHOWDROPDOWN, TRUE, 0);
    ::SendMessage(box, CB_SHOWDROPDOWN, FALSE, 0);
    Choose(box, text);
}

}  // namespace

InspectorDriver::InspectorDriver(const std::function<void()>& open) {
    // The windows are listed before `open` runs, so that an inspector which is already up under
    // the same title is not taken for the new one.
    const std::vector<HWND> known = TopWindows();
    open();
    m_window = WaitForNewWindow("Property Inspector", known);
    Require([this] { return !Descendants(m_window, WC_TREEVIEW).empty() && !TreeTexts(Tree()).empty(); },
            "the inspector's tree");
}

HWND InspectorDriver::Tree() const {
    return Descendants(m_window, WC_TREEVIEW).at(0);
}

void InspectorDriver::Close() {
    CloseTopWindow(m_window);
}

Texts InspectorDriver::PathOf(const std::string& property, const Texts& groups) const {
    const HWND tree = Tree();
    Texts path{TreeItemText(tree, TreeView_GetRoot(tree))};
    // The label under the item at `path` that starts with `start`.
    const auto labelUnder = [&](const std::string& start) {
        // Looks again until a label fits, since the items below a group may appear late. If
        // several fit, the last one wins.
        std::string found;
        Require(
            [&] {
                for (const std::string& label : TreeTexts(tree, TreeItem(tree, path))) {
                    if (label.starts_with(start)) found = label;
                }
                return !found.empty();
            },
            "the item " + start);
        return found;
    };
    for (const std::string& group : groups) {
        path.push_back(labelUnder(group));
        const HTREEITEM item = TreeItem(tree, path);
        // A double click toggles a group, so one that is already open is left alone; otherwise it
        // would be closed.
        if (TreeView_GetItemState(tree, item, TVIS_EXPANDED) & TVIS_EXPANDED) continue;
        Activate(m_window);
        DoubleClick(TreeItemPoint(tree, path));
        Require([&] { return TreeView_GetItemState(tree, item, TVIS_EXPANDED) & TVIS_EXPANDED; },
                "the open group " + group);
    }
    // The separator belongs to the search: "Size - " does not fit "SizeLimit - 5", which the bare
    // name would.
    path.push_back(labelUnder(property + kAfterName));
    return path;
}

std::string InspectorDriver::Shown(const std::string& property, const Texts& groups) const {
    // For the label "Size - 12" this skips 4 + 3 characters and leaves "12".
    return PathOf(property, groups).back().substr(property.size() + kAfterName.size());
}

POINT InspectorDriver::PointOn(const std::string& property) const {
    return TreeItemPoint(Tree(), PathOf(property));
}

void InspectorDriver::Select(const std::string& property, const Texts& groups) {
    SelectInTree(Tree(), PathOf(property, groups));
}

void InspectorDriver::AddProperty(const std::string& name, const std::string& family, const std::string& type,
                                  bool collection) {
    // The command is the tree's, and grey while the form has the focus.
    const Texts before = TreeTexts(Tree());
    SelectInTree(Tree(), before);
    PickMenu(m_window, {"File", "New", "Property"});
    // The name that a new property starts with is not known here. It is recognised by agreement:
    // the selected label, below the top item, begins with the text of one of the form's fields.
    const auto formShowsTheNewProperty = [&] {
        const Texts selection = TreeSelection(Tree());
        const std::vector<HWND> fields = Descendants(m_window, WC_EDIT);
        return selection.size() > 1 && std::ranges::any_of(fields, [&](HWND field) {
                   return selection.back().starts_with(win::WindowText(field) + kAfterName);
               });
    };
    Require(formShowsTheNewProperty, "the new property");
    DropDownAndChoose(Control(m_window, IDC_DEFINITION_FAMILY), family);
    TypeInto(Control(m_window, IDC_DEFINITION_NAME), name);
    DropDownAndChoose(Control(m_window, IDC_DEFINITION_CLASS), type);
    if (collection) {
        const HWND box = Control(m_window, IDC_DEFINITION_COLLECTION);
        Click(Centre(ScreenRect(box)));
        Require([&] { return ::SendMessage(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }, "the collection box");
    }
    PickMenu(m_window, {"File", "Update Now"});
    // Family "A" and type "B" are shown as "A::B", or as "Collection of A::B" for a collection.
    const std::string shown = (collection ? "Collection of " : "") + family + "::" + type;
    Require([&] { return Shown(name) == shown; }, "the type of " + name);
}

void InspectorDriver::SetValue(const std::string& property, const std::string& text, const Texts& groups) {
    Select(property, groups);
    std::vector<HWND> fields;
    Require(
        [&] {
            // The editor of the property selected before may still be there. Only a single field
            // that holds the current value is typed into, or the text could end up in another
            // property.
            return (fields = Descendants(m_window, WC_EDIT)).size() == 1 &&
                   win::WindowText(fields[0]) == Shown(property, groups);
        },
        "the editor of " + property);
    TypeInto(fields[0], text);
    PressKey(VK_RETURN);
    Require([&] { return Shown(property, groups) == text; }, "the value " + text);
}

void InspectorDriver::DropFileOn(const std::string& property, const std::string& path) {
    Activate(m_window);
    // Any change counts as success, so a file that leaves the shown text as it was would never
    // satisfy the wait.
    const std::string before = Shown(property);
    DropFile(path, PointOn(property));
    Require([&] { return Shown(property) != before; }, "the content of " + path);
}

}  // namespace test
