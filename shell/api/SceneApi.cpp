// The exports for the page as a whole: its files, its run, its size and the preferences.
#include <utility>

#include "platform/win/Help.h"
#include "platform/windowtools/Huebox.h"
#include "shell/api/ShellApi.h"
#include "shell/app/DTApp.h"
#include "shell/app/HelpTopics.h"
#include "shell/app/Preferences.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/objects/PageObjects.h"
#include "shell/page/PageFiles.h"
#include "shell/page/RunMode.h"
#include "shell/palettes/DebugPalette.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/palettes/PluginListPalette.h"
#include "shell/palettes/PriorityPalette.h"
#include "shell/stage/GridDialog.h"
#include "shell/window/MainWindow.h"
#include "shell/window/ShowPalettes.h"
#include "shell/window/StageSize.h"

using namespace shell;

namespace {

// A caller may pass null for a value that it does not want.
int Answer(int* out, int value) {
    if (out) *out = value;
    return value;
}

}  // namespace

HWND DTGetMainWindow() {
    return App().m_hMainWnd;
}

const char* DTGetSdtName() {
    return App().m_pageFile.data();
}

const char* DTGetGotName() {
    return App().m_gotFile.data();
}

BOOL DTGetDirtyFlag() {
    return App().m_bDirty;
}

BOOL DTSetDirtyFlag(BOOL dirty) {
    const bool previous = std::exchange(App().m_bDirty, dirty != FALSE);
    if (previous != App().m_bDirty) UpdateMainTitle();
    return previous;
}

int DTGetPreferences(int* outlines, int* reloadLast, int* centre) {
    const Settings& settings = App().m_settings;
    Answer(outlines, settings.outlineDrawing);
    Answer(reloadLast, settings.reloadLast);
    return Answer(centre, settings.loadCenter);
}

int DTSetPreferences(int outlines, int reloadLast, int centre) {
    Settings& settings = App().m_settings;
    settings.outlineDrawing = outlines;
    settings.reloadLast = reloadLast;
    return settings.loadCenter = centre;
}

int DTGetPageSize(int* width, int* height) {
    Answer(width, App().m_canvasWidth);
    return Answer(height, App().m_canvasHeight);
}

void DTSetPageSize(int width, int height) {
    ResizeStage(width, height, /*keepBackgrounds=*/false);
}

int DTGetGridSettings(int* shown, int* snap, int* width, int* height, int* colour) {
    const Settings& settings = App().m_settings;
    Answer(shown, settings.guideShow);
    Answer(snap, settings.guideStyle);
    Answer(width, settings.guideWidth);
    Answer(height, settings.guideHeight);
    return Answer(colour, settings.guideColor);
}

int DTSetGridSettings(int shown, int snap, int width, int height, int colour) {
    Settings& settings = App().m_settings;
    settings.guideShow = shown;
    settings.guideStyle = snap;
    settings.guideWidth = width;
    settings.guideHeight = height;
    settings.guideColor = colour;
    // Painting renews the dots only where something changes, which would leave parts of the old grid standing.
    InvalidateRect(App().m_hStageWnd, nullptr, /*bErase=*/FALSE);
    return colour;
}

BOOL DTNewScene(const char* path) {
    StopRun();
    return NewPage(path);
}

BOOL DTOpenScene(const char* path) {
    StopRun();
    return OpenPage(/*prompt=*/false, path, /*import=*/false, /*keepStageSize=*/false, /*quiet=*/false);
}

BOOL DTSaveScene(const char* path) {
    StopRun();
    return SavePage(/*saveAs=*/false, path, /*backup=*/false);
}

void DTCloseScene() {
    KFScrnmgr* screen = Screen();
    if (!screen) return;
    StopRun(/*replacing=*/true);
    App().ClosePalettes();
    App().m_restorePalettes = 0;
    ClearPage(*screen, *screen->CurrentGroup());
    RedrawStage();
    UpdateMainTitle();
}

BOOL DTExit() {
    PostQuitMessage(0);
    return TRUE;
}

void DTRun() {
    StartRun();
}

void DTStop() {
    StopRun();
}

HWND DTDebug() {
    return OpenPalette(*App().m_pDebug);
}

BOOL DTAddDebugMessage(const char* text) {
    if (!App().m_pDebug->m_hWnd) return FALSE;
    App().m_pDebug->AddMessage(text);
    return TRUE;
}

void DTBehaviorDialog() {
    ShowBehaviorPalette();
}

void DTGrid() {
    StopRun();
    ShowGridDialog();
}

void DTPageSize() {
    StopRun();
    ShowPageSizeDialog();
}

void DTPreferences() {
    StopRun();
    ShowPreferencesDialog();
}

HWND DTObjectList() {
    StopRun();
    return OpenPalette(*App().m_pObjectList);
}

HWND DTPluginList() {
    StopRun();
    return OpenPalette(*App().m_pPlugList);
}

HWND DTPriorities() {
    StopRun();
    return OpenPalette(*App().m_pPriorities);
}

// The shell has no properties palette: the editor library inspects the objects.
HWND DTProperties() {
    StopRun();
    return nullptr;
}

void DTHidePalettes() {
    ShowPalettes(PaletteVisibility::Toggle);
}

PaletteToggleHook DTSetToolPaletteMinMaxHook(PaletteToggleHook hook) {
    return App().m_toolPaletteMinMaxHook = hook;
}

BOOL DTColorDlg(HWND owner, COLORREF* colour) {
    ColorEditRecord record{owner, Screen() ? Screen()->CurrentPalette() : nullptr, *colour};
    const int chosen = ColorPropertyEdit(&record);
    if (chosen) *colour = record.color;
    return chosen;
}

void DTGlobalHelpSystem() {
    win::ShowHelp(App().m_hMainWnd, kShellHelpFile, HELP_FINDER, 0);
}
