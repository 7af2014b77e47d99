// The exports for the objects of the page and the selection.
#include <algorithm>
#include <string>

#include "shell/api/ShellApi.h"
#include "shell/app/DTApp.h"
#include "shell/objects/Clipboard.h"
#include "shell/objects/Deletion.h"
#include "shell/objects/GroupDialog.h"
#include "shell/objects/ObjectNames.h"
#include "shell/objects/PageObjects.h"
#include "shell/page/RunMode.h"
#include "shell/properties/CommonProperties.h"
#include "shell/stage/Arrange.h"
#include "shell/stage/Selection.h"
#include "shell/window/MainWindow.h"

using namespace shell;

namespace {

const char* KeptUntilNextCall(std::string name) {
    static std::string kept;
    kept = std::move(name);
    return kept.c_str();
}

}  // namespace

KFObject* DTGetObject(DWORD id) {
    return Screen() ? Screen()->ObjectList().GetObjectA(id) : nullptr;
}

::SelectionChangedCallback DTRegisterSelectionChangedCallback(::SelectionChangedCallback callback) {
    return App().m_selectionChangedCallback = callback;
}

::ValueChangedCallback DTRegisterValueChangedCallback(::ValueChangedCallback callback) {
    return App().m_valueChangedCallback = callback;
}

DeleteCallbackHook DTSetDeleteCallbackHook(DeleteCallbackHook hook) {
    return App().m_deleteHook = hook;
}

void DTCopy() {
    StopRun();
    CopySelection();
}

void DTCut() {
    DTCopy();
    DeleteSelection();
}

void DTPaste() {
    StopRun();
    PasteClipboard();
    UpdateMainTitle();
}

int DTDelete() {
    return DeleteSelection();
}

void DTDeleteObject(DWORD id) {
    KFObject* object = DTGetObject(id);
    if (!object) return;
    shell::SelectObject(object, /*select=*/true);
    DeleteSelection();
}

void DTSelectAll() {
    StopRun();
    SelectAll();
}

void DTSelectNone() {
    StopRun();
    SelectNone(/*notify=*/true);
}

int DTGetSelectedObjectList(DWORD* ids, int capacity) {
    const std::vector<KFObject*> selected = SelectedObjects();
    for (int i = 0; ids && i < std::min(capacity, GetSelectionCount()); ++i) ids[i] = selected[i]->Id();
    return GetSelectionCount();
}

int DTGetSelectionCount() {
    return static_cast<int>(
        std::ranges::count_if(SelectedObjects(), [](const KFObject* object) { return !IsInternal(*object); }));
}

void DTMoveToFront() {
    StopRun();
    SetZOrder(/*toFront=*/true);
}

void DTAlignObjects(int mode) {
    StopRun();
    AlignObjects(static_cast<AlignMode>(mode));
}

void DTAddToGroup() {
    StopRun();
    ShowGroupDialog(GroupDialogMode::Add);
}

void DTRemoveFromGroup() {
    StopRun();
    ShowGroupDialog(GroupDialogMode::Remove);
}

void DTHideObject() {
    StopRun();
    HideSelection();
}

void DTShowObject() {
    StopRun();
    ShowSelection();
}

void DTUnHideAll() {
    StopRun();
    UnhideAll();
}

void DTLockObject() {
    StopRun();
    LockSelection();
}

void DTUnLockObject() {
    StopRun();
    UnlockSelection();
}

void DTUnLockAll() {
    StopRun();
    UnlockAll();
}

void DTHideEdges() {
    StopRun();
    ToggleHideEdges();
}

KFPropertyList* EnumerateCommonPropertiesOfSelected() {
    return CollectCommonProperties(App().m_selection);
}

KFProperty* RetrieveCommonPropertyValueOfSelected(DWORD propertyId) {
    return CollectCommonPropertyValue(App().m_selection, propertyId);
}

void DTDeleteLocalPropertyList(KFPropertyList* list) {
    DeleteLocalPropertyList(list);
}

const char* MakeObjectName(char* base, DWORD* id) {
    SpacesToUnderscores(base);
    return KeptUntilNextCall(shell::MakeObjectName(base, *id));
}

const char* MakeUniqueName(const char* text, DWORD* id, KFObject* skip) {
    return KeptUntilNextCall(shell::MakeUniqueName(text, *id, skip));
}
