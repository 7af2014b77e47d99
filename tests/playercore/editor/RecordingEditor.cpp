/*
 * Writes calls to the editor as lines of text into one record shared by the process, which tests
 * read and prepare through GetEditorRecord.
 */
#include "tests/playercore/editor/RecordingEditor.h"

#include "platform/playercore/DesignTimeApi.h"

namespace {

EditorRecord g_record;

}  // namespace

EditorRecord* GetEditorRecord() {
    return &g_record;
}

HWND EditorStartup() {
    // Replaces the whole record, so earlier calls are gone and the dialog's answers return to 0.
    // Set those after startup.
    g_record = {.calls = {"startup"}};
    g_record.applicationManager = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return g_record.applicationManager;
}

void EditorShutdown() {
    g_record.calls.push_back("shutdown");
    DestroyWindow(g_record.applicationManager);
}

void RestoreWindows() {
    g_record.calls.push_back("restore windows");
}

void ShowObjectsWindow(ODBBaseClassPtr object, BOOL, int, DWORD* sceneObjectIds, BOOL) {
    std::string call = "inspect ";
    call += object ? object->GetName() : "nothing";
    // The ids end with a zero and need no count: 7, 9, 0 adds " 7 9". The pointer itself must not
    // be null.
    for (const DWORD* id = sceneObjectIds; *id; ++id) call.append(" ").append(std::to_string(*id));
    g_record.calls.push_back(call);
}

void ShowLocalDlg(DWORD, int* storage, int* preCache) {
    *storage = g_record.storage;
    *preCache = g_record.preCache;
}

void RemovePropInspOfObj(DWORD sceneObjectId) {
    g_record.calls.push_back(std::string("close inspectors of ").append(std::to_string(sceneObjectId)));
}
