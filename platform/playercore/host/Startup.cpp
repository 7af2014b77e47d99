/*
 * Starts the player core when the host loads it, either inside the shell with the editor or as a
 * player of given content. VaroInitNotify chooses between the two. In the shell, StartInShell
 * first hooks the stage's objects, selection and values, then sets up playback and the plug-in,
 * and starts the editor last. From then on the hooks keep the stage's object records current and
 * pass changes on to the document. A hidden window owned by the stage shuts the editor down when
 * the stage is destroyed.
 */
#include "platform/playercore/host/Startup.h"

#include "platform/engine/Engine.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/binding/StageObjects.h"
#include "platform/playercore/host/Exports.h"
#include "platform/playercore/host/Playback.h"
#include "platform/playercore/host/QuillonPlugin.h"
#include "platform/playercore/host/Stage.h"
#include "platform/playercore/store/CacheFiles.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"

namespace core {
namespace {

constexpr char kEditorLibrary[] = "ZTKV7EDT.dll";
constexpr char kExitWatcherClass[] = "VaroExitWatcher";

// Both are set by StartEditor and cleared together, on a failed start or at exit. Other code takes
// a null value to mean that there is no editor, as the stage popups do when they gray their items.
HMODULE g_editor = nullptr;
HWND g_applicationManager = nullptr;

// The hosts free the library right after VaroInitNotify, while its hooks must stay.
void PinThisModule() {
    HMODULE module = nullptr;
    // With the FROM_ADDRESS flag the string is not read as a name: its address lies in this
    // module, and that is how the module is found. The pin lasts until the process ends.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, kEditorLibrary, &module);
}

void OnSelectionChanged() {
    ShowingErrors([] { GetQuildoc()->NotifySelectionChanged(); });
}

void OnValueChanged(KFObject* object, DWORD propertyId, void* value, int type) {
    // The object records are refreshed for the id, the name and the binding; other properties
    // leave them as they are. The refresh comes before the document is told, so its listeners find
    // the new record.
    if (propertyId == prop::kObjectId || propertyId == prop::kName || propertyId == prop::kBinding) {
        GetStageObjects().Update(*object);
    }
    ShowingErrors([&] { GetQuildoc()->NotifyValueChanged(object, propertyId, value, type); });
}

void OnObjectListChanged(KFObject* object, int type) {
    if (type == object_event::kAdded) GetStageObjects().Add(*object);
    if (type != object_event::kRemoved) return;
    GetStageObjects().Remove(*object);
    // Objects removed during a run leave the property inspectors alone.
    if (!IsRunning()) ShowingErrors([&] { EDITOR(RemovePropInspOfObj)(object->Id()); });
}

void FollowShell(KFScrnmgr& screen) {
    // The hook reports later changes, so the objects already on the page are added by hand.
    for (const KFObject* object : screen.ObjectList()) GetStageObjects().Add(*object);
    screen.AddObjectNotificationHook(OnObjectListChanged);
    HOST(DTRegisterSelectionChangedCallback)(OnSelectionChanged);
    HOST(DTRegisterValueChangedCallback)(OnValueChanged);
}

LRESULT CALLBACK ExitWatcherProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        // The handles are cleared after the shutdown, so EditorModule still gives the library
        // while it closes. A standard exception is shown and does not keep them from being
        // cleared.
        ShowingErrors([] { EDITOR(EditorShutdown)(); });
        g_editor = nullptr;
        g_applicationManager = nullptr;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The shell sends no notice of its exit, but a window that the stage owns is destroyed with it.
void WatchForExit(HWND stage) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ExitWatcherProc;
    windowClass.hInstance = win::ThisModule();
    windowClass.lpszClassName = kExitWatcherClass;
    RegisterClassA(&windowClass);
    // For a popup window the stage given as parent becomes the owner, and Windows destroys owned
    // windows before their owner. Without WS_VISIBLE the window never appears by itself.
    CreateWindowExA(WS_EX_TOOLWINDOW, kExitWatcherClass, "", WS_POPUP, 0, 0, 0, 0, stage, nullptr,
                    windowClass.hInstance, nullptr);
}

void StartEditor(HMODULE editor) {
    g_editor = editor;
    g_applicationManager = EDITOR(EditorStartup)();
    if (!g_applicationManager) {
        g_editor = nullptr;
        // The stage is the only window left to work in, or to leave by.
        ShowError("The Application Manager could not be started.  Please check your installation.");
        ShowStage();
        return;
    }
    // Reached only after a successful start, so a failed one leads to no shutdown call.
    WatchForExit(StageWindow());
    EDITOR(RestoreWindows)();
}

}  // namespace

HMODULE EditorModule() {
    return g_editor;
}

HWND ApplicationManagerWindow() {
    return g_applicationManager;
}

void StartInShell(HMODULE editor) {
    KFScrnmgr* screen = Screen();
    // Without a screen manager there is nothing to hook, and the editor is not started either.
    if (!screen) return;
    // The database library writes cache files too, and learns the folder here.
    if (GetQuildoc()->GetVaroCache().empty()) ShowError(NoCacheFolderText());
    FollowShell(*screen);
    StartPlayback(*screen);
    RegisterQuillonPlugin();
    if (win::IsFile(EditedPagePath())) ShowStage();
    StartEditor(editor);
}

}  // namespace core

// Null content means the shell; otherwise the content is played, and the host is closed if that
// cannot start. Pinning comes first because the hooks set afterwards point into this module.
void VaroInitNotify(const char* content, const char* arguments, const char* /*program*/, int, int) {
    core::PinThisModule();
    if (!content) {
        core::ShowingErrors([] { core::StartInShell(win::LoadProgramLibrary(core::kEditorLibrary)); });
    } else if (!core::StartInPlayer(content, arguments ? arguments : "")) {
        HOST(DTExit)();
    }
}
