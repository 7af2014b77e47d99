/*
 * Loads a page file in place of the current page, or imports its objects into it. OpenPage settles
 * the path and has the file tested before LoadPage touches the page. LoadObjects then reads into a
 * temporary group and settles the content table, and JoinCurrentGroup moves the objects over to
 * the current group. An import neither clears nor renames the page, and a quiet load leaves the
 * bookkeeping to its caller.
 */
#include <optional>
#include <ranges>
#include <string>

#include "platform/engine/files/PageFile.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "shell/app/DTApp.h"
#include "shell/app/FileNames.h"
#include "shell/app/Messages.h"
#include "shell/app/Preferences.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/ObjectNames.h"
#include "shell/objects/PageObjects.h"
#include "shell/page/PageDialogs.h"
#include "shell/page/PageFiles.h"
#include "shell/stage/Selection.h"
#include "shell/window/MainWindow.h"
#include "shell/window/ShowPalettes.h"
#include "shell/window/StageSize.h"

namespace shell {
namespace {

// Objects of this type and group objects say themselves whether they can be resized, whatever their content.
constexpr uint16_t kSelfSizingType = 0x1008;
constexpr UINT kPaletteEntries = 256;

struct OpenRequest {
    std::string path;
    bool import;
    bool keepStageSize;
    bool quiet;
};

// A given path wins over the prompt. The answer is empty only when the author cancels the dialog.
std::optional<std::string> ChooseFile(bool prompt, const char* path) {
    if (!path && prompt) return AskForPageToOpen();
    return path ? path : App().m_pageFile.str();
}

void ReportUnreadable(const OpenRequest& request, const PageRecord& page) {
    if (request.quiet) return;
    const std::string table = page.ForbiddenContentTable();
    if (table.empty()) {
        ShowMessage(win::Format("%s\rError reading file.", request.path.c_str()));
    } else {
        ShowMessage(
            win::Format("%s\rThis page names its content table \"%s\". A page can use only its own content "
                        "table, or another one named by its full path ending in .GOT.",
                        request.path.c_str(), table.c_str()));
    }
}

void ReportMissing(const std::string& path) {
    ShowMessage(win::Format("The page file %s was not found.", path.c_str()));
    RemoveRecentPage(path);
}

// Opening it would read the device, or wait on a port for good.
void ReportDevice(const std::string& path) {
    ShowMessage(win::DeviceNameText("the page", win::ToWide(path)));
    RemoveRecentPage(path);
}

// The canvas takes the background's size in any case; keepStageSize spares only the stage from
// being resized.
void AdoptBackgroundSize(KFGraphical& background, bool keepStageSize) {
    RecordOf(&background)->SetLocked(true);
    App().m_canvasWidth = background.Width();
    App().m_canvasHeight = background.Height();
    if (!keepStageSize) ResizeStage(background.Width(), background.Height(), /*keepBackgrounds=*/false);
}

// Content that its plug-in cannot name has a fixed size.
void DeriveResizable(KFGraphical& object) {
    plugin::ContentNameRequest request{static_cast<uint32_t>(object.GetInteger(prop::kContentId))};
    // Without content, or with a type that decides for itself, the object keeps the flag it was
    // loaded with.
    if (request.contentId == 0 || object.Type() == kSelfSizingType || object.Type() == plugin::kGroup) return;
    plugin::ContentNameAnswer answer;
    ContentPluginEntry(plugin::ContentTypeOf(request.contentId), plugin::content_code::kContentName, &request, &answer);
    object.SetResizable(answer.name != nullptr);
}

// After Save As, the objects still use the table of the page's former name.
void AdoptContentTable(const KFGroup& loaded) {
    for (const KFGraphical* object : loaded.GraphicalObjects()) {
        // The first object that names a table decides. When page A was saved as B, LoadPage has
        // derived the table from B, and the objects' own table, still A's, replaces it here. If no
        // object names one, the table set before stays.
        const std::string& table = object->GetText(prop::kContentTable);
        if (table.empty()) continue;
        App().m_gotFile = table;
        return;
    }
}

void ImportContent(const KFGroup& loaded) {
    // The untitled page's table is GOT in the current folder.
    const std::string table = win::FullPath(App().m_gotFile.str());
    for (KFObject* object : loaded.Descendants()) {
        // An imported background is not added to the page, so its content is not moved either.
        if (!IsBackground(*object)) object->MoveContentToTable(table);
    }
}

void JoinCurrentGroup(KFGroup& loaded, const OpenRequest& request) {
    for (KFObject* object : loaded.Members()) {
        if (KFGraphical* graphical = object->AsGraphical()) {
            if (IsBackground(*object)) AdoptBackgroundSize(*graphical, request.keepStageSize);
            DeriveResizable(*graphical);
        }
        // A page keeps its own background.
        if (request.import && IsBackground(*object)) {
            Screen()->RemoveObjectFromList(object);
        } else {
            CurrentGroup()->AddObjectToGroup(object);
        }
        // Leaves the temporary group empty, so that it no longer holds objects of the page when it
        // is destroyed.
        loaded.RemoveObjectFromGroup(object);
    }
}

// From the end, so that it is the imported objects that give way.
void ResolveNameClashes() {
    const std::vector<KFObject*> objects = AuthoredObjects();
    for (KFObject* object : std::views::reverse(objects)) {
        // With "Box" on the page and another "Box" imported, the imported one stands later in the
        // list, is visited first and gets the 2. When the page's own is reached, its name is free
        // again. The object passes itself as the one to skip, or it would clash with its own name.
        DWORD id = object->Id();
        const std::string name = MakeUniqueName(object->Name(), id, object);
        object->SetInteger(prop::kObjectId, id);
        object->SetText(prop::kName, name);
    }
}

bool LoadObjects(SDOManager& file, const OpenRequest& request) {
    const CDTApp& app = App();
    // From the page's name, not from the request's path: an import or a quiet load keeps that
    // name, and LoadPage has already set it for any other load.
    const std::string palette = PalettePathOf(app.m_pageFile.str());
    CurrentGroup()->SetColorTableFromFile(palette);
    const SIZE client = StageClientSize();
    KFGroup loaded("loadTmp", {0, 0, client.cx, client.cy}, palette);
    loaded.SetColorTableFromFile(palette);

    if (!request.import) {
        // Past this point the old page is gone, so a failed read leaves an empty stage, which
        // LoadPage then marks as untitled.
        ClearPage(*Screen(), *CurrentGroup());
        SetDirFromPath(request.path);
    }
    if (!LoadGroup(app.m_hStageWnd, &loaded, &file, /*published=*/false, request.path.c_str())) return false;

    request.import ? ImportContent(loaded) : AdoptContentTable(loaded);
    JoinCurrentGroup(loaded, request);
    if (request.import) ResolveNameClashes();
    return true;
}

bool LoadPage(SDOManager& file, const OpenRequest& request) {
    CDTApp& app = App();
    const win::WaitCursor wait;
    // Must precede LoadObjects, which derives the palette from the page's name and may replace the
    // table.
    if (!request.import && !request.quiet) {
        app.m_pageFile = request.path;
        app.m_gotFile = GotPathOf(request.path);
    }
    ClearPalettes();
    // Emptied first, or the cleared Behavior palette would be committed to the selected objects.
    ForgetSelection();
    SelectNone(/*notify=*/true);

    const bool loaded = LoadObjects(file, request);
    // The file changed after it was tested. The empty stage must not be saved over any page.
    if (!loaded && !request.import) SetUntitledPage();
    Screen()->SetPageName(app.m_pageFile.str());
    RefreshPalettes();
    return loaded;
}

void EnsureColorTable() {
    // Only a display that works with a palette needs this. A palette that is missing or yields no
    // entries is made up for by the default table.
    if (!(GetDeviceCaps(win::ClientDC(), RASTERCAPS) & RC_PALETTE)) return;
    PALETTEENTRY entries[kPaletteEntries];
    HPALETTE palette = Screen()->CurrentPalette();
    if (!palette || GetPaletteEntries(palette, 0, kPaletteEntries, entries) == 0) CurrentGroup()->SetDefColorTable();
}

}  // namespace

bool OpenPage(bool prompt, const char* path, bool import, bool keepStageSize, bool quiet) {
    if (!CurrentGroup()) return false;
    const std::optional<std::string> chosen = ChooseFile(prompt, path);
    if (!chosen) return false;
    if (win::NamesDevice(*chosen)) {
        if (!quiet) ReportDevice(*chosen);
        return false;
    }
    if (!win::IsFile(*chosen)) {
        if (!quiet) ReportMissing(*chosen);
        return false;
    }
    // Loading changes the current folder.
    const OpenRequest request{win::FullPath(*chosen), import, keepStageSize, quiet};
    SDOManager file(request.path);
    // The test comes first and short-circuits the load, so a file that fails it leaves the current
    // page as it was.
    if (!file.isLoadablePage() || !LoadPage(file, request)) {
        ReportUnreadable(request, file.page());
        return false;
    }

    SetFocus(App().m_hMainWnd);
    EnsureColorTable();
    RedrawStage();
    CurrentGroup()->Kickstart(/*start=*/true);
    if (quiet) return true;
    // An import makes the page differ from its file; a page just opened matches it.
    App().m_bDirty = import;
    if (!import) AddRecentPage(request.path);
    UpdateMainTitle();
    return true;
}

}  // namespace shell
