/*
 * Empties the stage and sets up a new page. NewPage first offers to save the old page, then asks
 * for names until one can be created. CreatePageFile tries the name on disk before ClearPage
 * destroys anything, so a name that fails leaves the old page on the stage. ClearPage also serves
 * the opening of a page, and spares the engine's internal objects.
 */
#include <optional>
#include <string>

#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/app/FileNames.h"
#include "shell/app/Messages.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/ObjectCreation.h"
#include "shell/objects/PageObjects.h"
#include "shell/page/PageDialogs.h"
#include "shell/page/PageFiles.h"
#include "shell/stage/Selection.h"
#include "shell/stage/StageDrag.h"
#include "shell/stage/UndoStack.h"
#include "shell/window/MainWindow.h"
#include "shell/window/ShowPalettes.h"

namespace shell {
namespace {

constexpr char kUntitledPage[] = "Varo";

void NamePage(const std::string& path) {
    App().m_pageFile = path;
    App().m_gotFile = GotPathOf(path);
    Screen()->SetPageName(path);
}

bool CreatePageFile(const std::string& path) {
    if (!FileOpen(path.c_str(), kFileOpenCreate)) {
        ReportCannotCreateFile(path);
        return false;
    }
    // The page exists on disk only once it is saved.
    DeleteFileA(path.c_str());

    const win::WaitCursor wait;
    SelectNone(/*notify=*/true);
    ClearPage(*Screen(), *CurrentGroup());
    NamePage(path);
    CurrentGroup()->SetColorTableFromFile(PalettePathOf(path));
    if (!CreateDefaultBackground()) {
        ShowMessage("The background plugin can not be found.  Please reinstall.");
        // This only queues the quit message; the rest of the function still runs and the page
        // counts as made.
        PostQuitMessage(0);
    }
    RedrawStage();
    App().m_bDirty = false;
    UpdateMainTitle();
    return true;
}

}  // namespace

bool NewPage(const char* path) {
    if (!CurrentGroup() || !QuerySaveChanges()) return false;
    // The system would take the page for the device. Another name is asked for, as for one that cannot be made.
    if (path && win::NamesDevice(path)) {
        ShowMessage(win::DeviceNameText("the page", win::ToWide(path)));
        path = nullptr;
    }
    // Only the first round uses the given path. Later rounds open the dialog, else a path that
    // cannot be created would be tried forever.
    for (std::optional<std::string> name = AskForNewPage(path); name; name = AskForNewPage(nullptr)) {
        if (!CreatePageFile(*name)) continue;
        RefreshPalettes();
        return true;
    }
    return false;
}

void SetUntitledPage() {
    NamePage(kUntitledPage);
    UpdateMainTitle();
}

void ClearPage(KFScrnmgr& screen, KFGroup& group) {
    // Undo stack, selection, stage gesture and palettes are cleared while the objects still exist;
    // the loop below releases these.
    App().m_uStack->Clear();
    ForgetSelection();
    CancelStageGesture();
    ClearPalettes();
    for (KFObject* object : screen.ObjectList()) {
        if (IsInternal(*object)) continue;
        // Needs the object, so it goes before Release.
        FreeRecord(*object);
        object->Release();
    }
    group.Empty(/*destroy=*/true);
    App().ResetPageState();
}

}  // namespace shell
