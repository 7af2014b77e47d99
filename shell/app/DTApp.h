// The application object: the state that all of the shell shares.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/collections/RWCString.h"
#include "platform/collections/RWOrdered.h"
#include "shell/app/Settings.h"

class KFGroup;
class KFObject;
class KFScrnmgr;

namespace shell {

class CBehaviorPalette;
class CDebugPalette;
class CMainPalette;
class CObjectListPalette;
class CPaletteWnd;
class CPluginListPalette;
class CPriorityPalette;
class CShowPalettesButton;
class CUndoStack;

constexpr int kDefaultCanvasWidth = 640;
constexpr int kDefaultCanvasHeight = 480;
constexpr int kMaxPluginTypes = 256;

using DeleteHook = int (*)();
using ToolPaletteMinMaxHook = void (*)();
using SelectionChangedCallback = void (*)();
using ValueChangedCallback = void (*)(KFObject* object, DWORD property, void* value, int changeType);

class CDTApp {
public:
    // There is one at a time; App() answers it for as long as it lives.
    explicit CDTApp(HINSTANCE instance);
    ~CDTApp();
    CDTApp(const CDTApp&) = delete;
    CDTApp& operator=(const CDTApp&) = delete;

    void ResetPageState();

    // Closes the open palettes and notes them in m_restorePalettes, from which RestorePalettes reopens them.
    void ClosePalettes();
    void RestorePalettes();

    // Scene Items, Priorities and Behavior: the palettes that follow the page and its objects.
    std::array<CPaletteWnd*, 3> PagePalettes() const;

    HWND m_hChildDialog = nullptr;  // The parameter editor that the Behavior palette shows.
    HINSTANCE m_hInstance;
    HWND m_hMainWnd = nullptr;
    HWND m_hStageWnd = nullptr;
    WNDCLASSA m_mainClass{};
    int m_objectHookId = 0;
    int m_behaviorHookId = 0;
    ToolPaletteMinMaxHook m_toolPaletteMinMaxHook = nullptr;
    DeleteHook m_deleteHook = nullptr;
    SelectionChangedCallback m_selectionChangedCallback = nullptr;
    ValueChangedCallback m_valueChangedCallback = nullptr;

    bool m_bDirty = false;
    bool m_bHideEdges = false;
    bool m_bRunning = false;
    DWORD m_nextObjectId = 1;

    RWOrdered m_clipboard;  // Owns its CObjectSnapshot records.
    bool m_bClipboardFull = false;
    RWOrdered m_selection;  // KFObject, not owned, in the order of selecting.
    std::vector<KFObject*> m_selectionArray;
    std::unique_ptr<CUndoStack> m_uStack;

    RWCString m_projectFile;
    RWCString m_pageFile;
    RWCString m_gotFile;
    std::string m_runBackup;  // The backup that the latest run wrote; empty when it could not.
    std::array<uint16_t, kMaxPluginTypes> m_objectPluginTypes{};

    int m_restorePalettes = 0;
    std::unique_ptr<CMainPalette> m_pMainPalette;
    std::unique_ptr<CObjectListPalette> m_pObjectList;
    std::unique_ptr<CPriorityPalette> m_pPriorities;
    std::unique_ptr<CBehaviorPalette> m_pBehavior;
    std::unique_ptr<CDebugPalette> m_pDebug;
    std::unique_ptr<CPluginListPalette> m_pPlugList;
    std::unique_ptr<CShowPalettesButton> m_pShowPalettesButton;
    bool m_palettesVisible = true;

    int m_disableCount = 0;
    std::vector<HWND> m_wasEnabled;  // The windows that the outermost DisableModelessWindows disabled.
    bool m_showItemAllowed = false;  // Object menus keep their Show item.

    int m_canvasWidth = kDefaultCanvasWidth;
    int m_canvasHeight = kDefaultCanvasHeight;
    RWOrdered m_recentPages;  // Owns its paths; the oldest comes first.
    Settings m_settings;
    RWCString m_publishPath;
    bool m_unwritableSettingsReported = false;
    HACCEL m_hAccel = nullptr;
};

CDTApp& App();

// The stage's screen manager and the group that holds the page; null while the stage does not exist.
KFScrnmgr* Screen();
KFGroup* CurrentGroup();

}  // namespace shell
