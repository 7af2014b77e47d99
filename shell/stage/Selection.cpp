/*
 * Keeps track of what is selected: the list itself lives in the application object, the current
 * and the context object in this namespace. A change commits the pending Behavior edits while the
 * old selection still stands, then alters the list, then tells the palettes. Passing false for
 * notify leaves out both the commit and the notice, so that a caller making several changes can do
 * each of them once.
 */
#include "shell/stage/Selection.h"

#include "shell/app/DTApp.h"
#include "shell/app/Messages.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/objects/PageObjects.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/palettes/PriorityPalette.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

// Plain pointers that do not follow the object's lifetime. One of the Forget functions has to run
// before an object goes away, or these would dangle.
KFObject* g_currentObject = nullptr;
KFObject* g_contextObject = nullptr;

}  // namespace

std::vector<KFObject*> SelectedObjects() {
    std::vector<KFObject*> objects;
    for (RWCollectable* item : App().m_selection) objects.push_back(static_cast<KFObject*>(item));
    return objects;
}

std::vector<KFGraphical*> SelectedGraphicals() {
    std::vector<KFGraphical*> graphicals;
    for (KFObject* object : SelectedObjects()) {
        if (KFGraphical* graphical = object->AsGraphical()) graphicals.push_back(graphical);
    }
    return graphicals;
}

int GetSelectionCount() {
    return static_cast<int>(App().m_selection.entries());
}

KFObject* GetSingleSelection() {
    return GetSelectionCount() == 1 ? static_cast<KFObject*>(App().m_selection.first()) : nullptr;
}

bool IsMultipleSelection() {
    return GetSelectionCount() > 1;
}

bool IsSelected(const KFObject* object) {
    return App().m_selection.contains(object);
}

bool IsInMultipleSelection(const KFObject* object) {
    return IsMultipleSelection() && IsSelected(object);
}

// The array belongs to the application object, so the pointer outlasts this call. With nothing
// selected it holds just the null.
KFObject** GetSelectionArray() {
    std::vector<KFObject*>& array = App().m_selectionArray;
    array = SelectedObjects();
    array.push_back(nullptr);
    return array.data();
}

KFObject* GetCurrentObject() {
    return g_currentObject;
}

KFObject* GetContextObject() {
    return g_contextObject;
}

void SetContextObject(KFObject* object) {
    g_contextObject = object;
}

// The commit has been made by the time SelectNone runs and the notice follows at the end, hence
// its false. A null object, like select = false, leaves nothing selected.
void SelectObject(KFObject* object, bool select) {
    CommitBehaviorEdits();
    SelectNone(/*notify=*/false);
    g_currentObject = select ? object : nullptr;
    if (g_currentObject) {
        App().m_selection.append(object);
        RedrawObject(object);
    }
    NotifySelectionChanged();
}

void ToggleSelection(KFObject* object, bool notify) {
    if (object == GetSingleSelection()) return;
    if (notify) CommitBehaviorEdits();
    // The answer of remove tells whether the object was in the list, so one test serves for both
    // directions.
    if (!App().m_selection.remove(object)) App().m_selection.append(object);
    if (notify) NotifySelectionChanged();
    RedrawObject(object);
}

void SelectNone(bool notify) {
    if (notify) CommitBehaviorEdits();
    // Clearing a multiple selection leaves the current object as it is.
    if (GetSelectionCount() == 1) g_currentObject = nullptr;
    // The bounds must be gathered before the list is cleared. UnionRect ignores an empty
    // rectangle, so starting from zeros does not stretch the area to the origin: a single object
    // spanning 50 to 80 yields 50 to 80.
    RECT marked{};
    for (const KFGraphical* object : SelectedGraphicals()) {
        const RECT bounds = object->Bounds();
        UnionRect(&marked, &marked, &bounds);
    }
    App().m_selection.clear();
    RedrawStageArea(marked);
    if (notify) NotifySelectionChanged();
}

void SelectAll() {
    std::vector<KFObject*> objects = AuthoredObjects();
    std::erase_if(objects, [](const KFObject* object) { return IsBackground(*object); });
    SelectObjects(objects);
}

// The palettes are notified twice, first of the empty selection and then of the new one.
void SelectObjects(const std::vector<KFObject*>& objects) {
    SelectNone(/*notify=*/true);
    for (KFObject* object : objects) App().m_selection.append(object);
    NotifySelectionChanged();
    RedrawStage();
}

void ForgetSelectedObject(const KFObject* object) {
    App().m_selection.remove(object);
    if (g_currentObject == object) g_currentObject = nullptr;
    if (g_contextObject == object) g_contextObject = nullptr;
}

void ForgetSelection() {
    App().m_selection.clear();
    g_currentObject = nullptr;
    g_contextObject = nullptr;
}

bool RequireSelection() {
    if (GetSelectionCount() > 0) return true;
    ShowMessage("You must first select an object.");
    return false;
}

void CommitBehaviorEdits() {
    App().m_pBehavior->CommitEdits();
}

void NotifySelectionChanged() {
    const CDTApp& app = App();
    app.m_pObjectList->OnSelectionChanged();
    app.m_pBehavior->OnSelectionChanged();
    app.m_pPriorities->RefreshMarks();
    // The callback is optional and comes last, when the palettes already reflect the new
    // selection.
    if (app.m_selectionChangedCallback) app.m_selectionChangedCallback();
}

}  // namespace shell
