#include "shell/page/RunMode.h"

#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "shell/app/DTApp.h"
#include "shell/app/FileNames.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/page/PageFiles.h"
#include "shell/palettes/DebugPalette.h"
#include "shell/stage/Selection.h"
#include "shell/window/MainWindow.h"
#include "shell/window/ShowPalettes.h"

namespace shell {
namespace {

// Whether the page held unsaved changes when its backup was taken.
bool g_dirtyAtBackup = false;

void SaveRunBackup() {
    CDTApp& app = App();
    const std::string path = win::FullPath(BackupPathOf(app.m_pageFile.str()));
    app.m_runBackup = !path.empty() && SavePage(/*saveAs=*/false, path.c_str(), /*backup=*/true) ? path : std::string();
    g_dirtyAtBackup = app.m_bDirty;
}

// A file that an earlier run left behind is older than the page, so only this run's backup will do. The page that
// comes back is the one from before the run, changed or not as it was then; one that does not come back is as the run
// left it.
void RestoreRunBackup() {
    CDTApp& app = App();
    const std::string path = std::exchange(app.m_runBackup, {});
    if (path.empty()) return;
    const bool dirtyAfterRun = app.m_bDirty;
    const bool restored =
        OpenPage(/*prompt=*/false, path.c_str(), /*import=*/false, /*keepStageSize=*/false, /*quiet=*/true);
    app.m_bDirty = restored ? g_dirtyAtBackup : dirtyAfterRun;
    if (restored) DeleteFileA(path.c_str());
    app.m_pBehavior->OnSelectionChanged();
}

void StartPage(KFGroup& page) {
    {
        const win::ScopedValue starting(GetInstanceManager().starting, true);
        page.Kickstart(/*start=*/false);
    }
    page.Draw();
    page.Kickstart(/*start=*/true);
}

}  // namespace

void StartRun() {
    CDTApp& app = App();
    if (app.m_bRunning || !Screen()) return;
    // This commits the Behavior palette's edits, which belong in the backup.
    SelectNone(/*notify=*/true);
    SaveRunBackup();
    app.m_bRunning = true;
    ShowPalettes(PaletteVisibility::Hide, kKeepMainPalette | kKeepDebugPalette);
    Screen()->SetRunMode(true);
    StartPage(*CurrentGroup());
    app.m_pDebug->ReportRun(/*started=*/true);
    UpdateMainTitle();
}

void StopRun(bool replacing) {
    CDTApp& app = App();
    if (!app.m_bRunning) return;
    app.m_pDebug->SetStepWait(false);
    app.m_pDebug->ReportRun(/*started=*/false);
    ResetPlugins(app.m_hMainWnd, /*leavingPage=*/false);
    app.m_bRunning = false;
    Screen()->SetRunMode(false);
    if (!replacing || app.m_bDirty) RestoreRunBackup();
    ShowPalettes(PaletteVisibility::Show);
    RedrawStage();
    UpdateMainTitle();
}

PageReplacement::PageReplacement() : m_reloadPending(App().m_bRunning) {
    StopRun(/*replacing=*/true);
}

PageReplacement::~PageReplacement() {
    if (!m_reloadPending) return;
    RestoreRunBackup();
    UpdateMainTitle();
}

}  // namespace shell
