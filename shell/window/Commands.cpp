/*
 * Turns command ids into calls on the rest of the shell. DispatchCommand first tries the id ranges
 * of recent pages and plug-in objects, then the two command tables, and hands what remains to the
 * plug-in menu callback. The table that holds a command decides whether a run is stopped before
 * its handler is called, so moving an entry from one to the other changes its behaviour in run
 * mode.
 */
#include "shell/window/Commands.h"

#include <algorithm>
#include <span>
#include <string>

#include "platform/win/Help.h"
#include "platform/win/Text.h"
#include "shell/CommandIds.h"
#include "shell/app/DTApp.h"
#include "shell/app/Preferences.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/objects/Deletion.h"
#include "shell/objects/GroupDialog.h"
#include "shell/objects/ObjectCreation.h"
#include "shell/objects/PageObjects.h"
#include "shell/page/PageFiles.h"
#include "shell/page/RunMode.h"
#include "shell/palettes/DebugPalette.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/palettes/PluginListPalette.h"
#include "shell/palettes/PriorityPalette.h"
#include "shell/stage/Arrange.h"
#include "shell/stage/GridDialog.h"
#include "shell/stage/Selection.h"
#include "shell/stage/UndoStack.h"
#include "shell/window/Help.h"
#include "shell/window/MainWindow.h"
#include "shell/window/PluginMenus.h"
#include "shell/window/ShowPalettes.h"
#include "shell/window/StageSize.h"

namespace shell {
namespace {

// The handler is a plain function pointer, so a lambda in the tables must capture nothing.
struct Command {
    int id;
    void (*run)();
};

// Done is reached only when NewPage reports success. Otherwise the replacement is destroyed
// without it.
void NewPageCommand() {
    PageReplacement replacement;
    if (NewPage(nullptr)) replacement.Done();
}

// Asks for the file when there is no path.
void ReplacePageFromFile(const char* path) {
    // Declared first, so that it spans both the question about saving and the opening. A cancelled
    // question or a failed open leaves without Done.
    PageReplacement replacement;
    if (!QuerySaveChanges()) return;
    if (OpenPage(/*prompt=*/!path, path, /*import=*/false, /*keepStageSize=*/false, /*quiet=*/false)) {
        replacement.Done();
    }
}

// Unlike opening a page, an import asks nothing about unsaved changes and sets up no
// PageReplacement.
void ImportPage() {
    OpenPage(/*prompt=*/true, nullptr, /*import=*/true, /*keepStageSize=*/false, /*quiet=*/false);
}

void ToggleRun() {
    App().m_bRunning ? StopRun() : StartRun();
}

// Cut, copy and paste act on text only: without a focused edit control nothing is sent, and the
// selected page objects are not touched.
void SendToFocusedEdit(UINT message) {
    if (HWND edit = FocusedEdit()) SendMessageA(edit, message, 0, 0);
}

// Does nothing when the single selection yields no graphical object.
void CenterSingleSelection(void (*center)(KFGraphical&)) {
    KFGraphical* object = AsGraphical(GetSingleSelection());
    if (!object) return;
    center(*object);
    RedrawStage();
}

// These work on the page as the author left it, so a run is stopped first.
constexpr Command kEditingCommands[] = {
    {ID_PAGE_IMPORT, ImportPage},
    {ID_PAGE_SAVE, [] { SavePage(/*saveAs=*/false, nullptr, /*backup=*/false); }},
    {ID_PAGE_SAVE_AS, [] { SavePage(/*saveAs=*/true, nullptr, /*backup=*/false); }},
    {ID_PAGE_PUBLISH, [] { PublishPage(nullptr); }},
    {ID_PAGE_SIZE, ShowPageSizeDialog},

    {ID_SELECT_ALL, SelectAll},
    {ID_SELECT_NONE, [] { SelectNone(/*notify=*/true); }},
    {ID_OBJECT_DELETE, [] { DeleteSelection(); }},
    {ID_OBJECT_HIDE, HideSelection},
    {ID_OBJECT_SHOW, ShowSelection},
    {ID_OBJECT_UNHIDE_ALL, UnhideAll},
    {ID_OBJECT_LOCK, LockSelection},
    {ID_OBJECT_UNLOCK, UnlockSelection},
    {ID_OBJECT_UNLOCK_ALL, UnlockAll},
    {ID_OBJECT_TO_FRONT, [] { SetZOrder(/*toFront=*/true); }},
    {ID_OBJECT_TO_BACK, [] { SetZOrder(/*toFront=*/false); }},
    {ID_OBJECT_CENTER_HORIZONTALLY, [] { CenterSingleSelection(CenterHorizontallyOnScene); }},
    {ID_OBJECT_CENTER_VERTICALLY, [] { CenterSingleSelection(CenterVerticallyOnScene); }},
    // The properties are shown by whoever offers this command.
    {ID_OBJECT_PROPERTIES, [] {}},
    {ID_GROUP_ADD, [] { ShowGroupDialog(GroupDialogMode::Add); }},
    {ID_GROUP_REMOVE, [] { ShowGroupDialog(GroupDialogMode::Remove); }},

    {ID_ALIGN_LEFTMOST, [] { AlignObjects(AlignMode::Leftmost); }},
    {ID_ALIGN_RIGHTMOST, [] { AlignObjects(AlignMode::Rightmost); }},
    {ID_ALIGN_BOTTOMMOST, [] { AlignObjects(AlignMode::Bottommost); }},
    {ID_ALIGN_TOPMOST, [] { AlignObjects(AlignMode::Topmost); }},
    {ID_CENTER_HORIZONTAL, [] { AlignObjects(AlignMode::CenterHorizontal); }},
    {ID_CENTER_VERTICAL, [] { AlignObjects(AlignMode::CenterVertical); }},
    {ID_CENTER_HORIZONTALLY_ON_SCENE, [] { AlignObjects(AlignMode::CenterHorizontallyOnScene); }},
    {ID_CENTER_VERTICALLY_ON_SCENE, [] { AlignObjects(AlignMode::CenterVerticallyOnScene); }},
    {ID_SPACE_HORIZONTAL, [] { AlignObjects(AlignMode::SpaceHorizontal); }},
    {ID_SPACE_VERTICAL, [] { AlignObjects(AlignMode::SpaceVertical); }},

    {ID_PALETTE_PLUGINS, [] { OpenPalette(*App().m_pPlugList); }},
    {ID_PALETTE_PRIORITIES, [] { OpenPalette(*App().m_pPriorities); }},
    {ID_PALETTE_SCENE_ITEMS, [] { OpenPalette(*App().m_pObjectList); }},
    {ID_HIDE_EDGES, ToggleHideEdges},
    {ID_GRID_SETTINGS, ShowGridDialog},
    {ID_PREFERENCES, ShowPreferencesDialog},
    {ID_SHELL_ABOUT, ShowAboutBox},
};

// These leave a run alone, or end it in their own way.
constexpr Command kAnyModeCommands[] = {
    {ID_PAGE_NEW, NewPageCommand},
    {ID_PAGE_OPEN, [] { ReplacePageFromFile(nullptr); }},
    {ID_PAGE_RUN, ToggleRun},
    {ID_SHELL_EXIT, RequestExit},
    {ID_SHELL_UNDO, [] { App().m_uStack->Undo(); }},
    {ID_SHELL_REDO, [] { App().m_uStack->Redo(); }},
    {ID_SHELL_CUT, [] { SendToFocusedEdit(WM_CUT); }},
    {ID_SHELL_COPY, [] { SendToFocusedEdit(WM_COPY); }},
    {ID_SHELL_PASTE, [] { SendToFocusedEdit(WM_PASTE); }},
    {ID_PALETTE_BEHAVIOR, ShowBehaviorPalette},
    {ID_PALETTE_DEBUG, [] { OpenPalette(*App().m_pDebug); }},
    {ID_HIDE_PALETTES, [] { ShowPalettes(PaletteVisibility::Toggle); }},
    {ID_HELP_TOPICS, [] { win::ShowHelp(App().m_hMainWnd, kShellHelpFile, HELP_CONTEXTPOPUP, 0); }},
};

// The span lets one search serve both tables, whatever their length. The result points into a
// table that lives as long as the program, and is null for an id that is not there.
const Command* FindCommand(std::span<const Command> commands, int id) {
    const auto found = std::ranges::find(commands, id, &Command::id);
    return found == commands.end() ? nullptr : &*found;
}

bool OpenRecentPage(int index) {
    // The caller subtracts the first id of the range, so ids below it arrive as negative numbers.
    // With two recent pages only the indexes 0 and 1 pass, and other ids go on to the next test.
    if (index < 0 || index >= GetRecentPageCount()) return false;
    // A copy: saving the present page reorders the list.
    const std::string path = GetRecentPage(index);
    // True is returned even when the author cancels or the file fails to open, because the command
    // itself has been dealt with.
    ReplacePageFromFile(path.c_str());
    return true;
}

bool CreatePluginObject(int index) {
    // The fixed limits are tested first, so the plug-in list is rebuilt only for ids within the
    // range.
    if (index < 0 || index >= kMaxPluginTypes || index >= BuildObjectPluginList()) return false;
    // The test above has just refilled this array in the same name order that
    // FillPluginObjectsMenu used to number its items, so the index finds the type that the author
    // picked.
    const uint16_t type = App().m_objectPluginTypes[index];
    StopRun();
    CreateObjectFromMenu(type, /*quiet=*/false);
    UpdateMainTitle();
    return true;
}

}  // namespace

void DispatchCommand(int id, int source) {
    // During a run only menu choices pass, whose source is 0. An accelerator has source 1 and is
    // dropped, as are control notifications with a nonzero code. ID_PAGE_RUN is let through so
    // that its shortcut can also end the run.
    if (App().m_bRunning && source != 0 && id != ID_PAGE_RUN) return;
    if (OpenRecentPage(id - ID_RECENT_PAGE_FIRST) || CreatePluginObject(id - ID_PLUGIN_OBJECT_FIRST)) return;

    if (const Command* editing = FindCommand(kEditingCommands, id)) {
        // The handler must find the run already ended, so this comes before the call.
        StopRun();
        editing->run();
    } else if (const Command* anyMode = FindCommand(kAnyModeCommands, id)) {
        anyMode->run();
    } else if (id != 0) {
        // Neither table knows the id, so it can belong to an item that a plug-in added. Zero
        // stands for no command and is not passed on.
        RunPluginMenuCommand(id);
    }
}

void RequestExit() {
    StopRun();
    // The window is not destroyed here. PostQuitMessage makes the message loop end, and a
    // cancelled question leaves everything open.
    if (QuerySaveChanges()) PostQuitMessage(0);
}

HWND FocusedEdit() {
    HWND focus = GetFocus();
    // Window class names ignore case, and Windows registers this one as "Edit", hence the
    // comparison without case. GetFocus answers null when the focus is in a window of another
    // thread's queue.
    return focus && win::EqualsNoCase(win::WindowClassName(focus), "edit") ? focus : nullptr;
}

}  // namespace shell
