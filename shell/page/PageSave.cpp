/*
 * Writes the page to disk, offers to save it and hands it to the publisher. SavePage settles the
 * target, WriteOrReport tests and writes it, and NoteSaved then updates the name, dirty flag, undo
 * stack and recent pages. A backup skips that last step and the message boxes. PublishPage begins
 * with QuerySaveChanges, since the publisher is given the path of a file and not the objects on
 * the stage.
 */
#include <optional>
#include <string>

#include "platform/publisher/Publish.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/app/Dialogs.h"
#include "shell/app/FileNames.h"
#include "shell/app/Messages.h"
#include "shell/app/Preferences.h"
#include "shell/objects/ObjectCreation.h"
#include "shell/objects/PageObjects.h"
#include "shell/page/PageDialogs.h"
#include "shell/page/PageFiles.h"
#include "shell/stage/Selection.h"
#include "shell/stage/UndoStack.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

// True while PublishPage runs. A second request in that time answers true and does nothing.
bool g_publishing = false;

bool IsReadOnly(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing file would
    // pass for read-only.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

void TellPlugins(uint32_t code, size_t objectCount) {
    for (const uint16_t type : ObjectPluginTypes()) {
        plugin::SaveNotice notice{static_cast<uint32_t>(objectCount)};
        plugin::Answer unused;
        ObjectPluginEntry(type, code, &notice, &unused);
    }
}

bool WritePage(const std::string& path) {
    const win::WaitCursor wait;
    const std::vector<KFObject*> objects = CurrentGroup()->Members();
    TellPlugins(plugin::object_code::kSaveBegins, objects.size());

    SDOManager file(path);
    // Marks of an earlier save are wiped first; the members added below then get the mark anew.
    for (KFObject* object : AllObjects()) object->SetState(object_state::kSaved, false);
    Screen()->ExpressionManager().Save(file);
    for (KFObject* object : objects) {
        file.addObject(object);
        object->SetState(object_state::kSaved, true);
    }
    // Held until the plug-ins have been told, so that they hear of the end after a failed write
    // too.
    const bool written = file.update();
    TellPlugins(plugin::object_code::kSaveEnded, 0);
    return written;
}

bool WriteOrReport(const std::string& path, bool newName, bool backup) {
    // Only a new name is tried out by creating it. For the page's own file the write itself is the
    // test.
    const bool creatable = !newName || FileOpen(path.c_str(), kFileOpenCreate);
    const bool readOnly = creatable && IsReadOnly(path);
    if (creatable && !readOnly && WritePage(path)) return true;
    if (backup) return false;
    if (readOnly) {
        ShowMessage(win::Format("%s\rThis file is read-only,\rtry using another name.", path.c_str()),
                    MB_OK | MB_ICONERROR);
    } else {
        ReportCannotCreateFile(path);
    }
    return false;
}

void NoteSaved(const std::string& path, bool newName) {
    CDTApp& app = App();
    // m_gotFile keeps its value, because after Save As the objects still use the former name's
    // content table.
    if (newName) {
        app.m_pageFile = path;
        Screen()->SetPageName(path);
        CurrentGroup()->SetColorTableFromFile(PalettePathOf(path));
    }
    AddRecentPage(path);
    app.m_bDirty = false;
    app.m_uStack->Clear();
    UpdateMainTitle();
}

}  // namespace

bool SavePage(bool saveAs, const char* path, bool backup) {
    if (!CurrentGroup()) return false;
    // The system would take the page for the device.
    if (path && win::NamesDevice(path)) {
        if (!backup) ShowMessage(win::DeviceNameText("the page", win::ToWide(path)));
        return false;
    }
    // The rows of the Behavior palette are part of the page that the author sees.
    if (!backup) CommitBehaviorEdits();
    // A given path counts as new even for a backup, so that it is tried out. The page's name still
    // stays, as NoteSaved is not called then.
    const bool newName = saveAs || path || App().m_pageFile.isNull();
    std::optional<std::string> target = App().m_pageFile.str();
    if (newName) target = path ? win::FullPath(path) : AskForPageToSave();
    if (!target || !WriteOrReport(*target, newName, backup)) return false;

    if (!backup) NoteSaved(*target, newName);
    SetFocus(App().m_hMainWnd);
    return true;
}

bool QuerySaveChanges() {
    if (!App().m_bDirty) return true;
    const int answer =
        ShowMessage(win::Format("%s %s%s", "Save changes to", App().m_pageFile.data(), "?"), MB_YESNOCANCEL);
    // Yes answers whether the save worked, No answers true, and anything else false.
    return answer == IDYES ? SavePage(/*saveAs=*/false, nullptr, /*backup=*/false) : answer == IDNO;
}

bool PublishPage(const char* page) {
    if (g_publishing) return true;
    const win::ScopedValue publishing(g_publishing, true);
    const ModelessWindowsDisabled disabled;
    if (!QuerySaveChanges()) return false;

    const win::UniqueLibrary library(win::LoadProgramLibrary("squash32.dll"));
    // The function type comes from the header's declaration. The library has to stay loaded until
    // the call below is done, so its owner lives to the end of the function.
    const auto publish = win::FindExport<decltype(Publish)>(library.Get(), "Publish");
    if (!publish) {
        ShowMessage("Unable to find squash32.dll");
        return false;
    }
    const CDTApp& app = App();
    // Read after QuerySaveChanges, which may have given the page a new file name.
    const std::string source = page ? page : app.m_pageFile.data();
    // Without a publishing folder the page goes beside itself, so the author is told where it went.
    if (publish(app.m_hMainWnd, source.c_str(), app.m_publishPath.data())) {
        std::string refusal;
        const std::string published = PublishedPagePath(source, app.m_publishPath.data(), refusal).value_or("");
        ShowMessage(win::Format("The page was published as %s.", published.c_str()), MB_OK | MB_ICONINFORMATION);
    }
    return true;
}

}  // namespace shell
