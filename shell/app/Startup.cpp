#include "shell/app/Startup.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "platform/windowtools/ContextHelp.h"
#include "platform/windowtools/KFTree.h"
#include "platform/windowtools/PhylumSelector.h"
#include "shell/ShellResource.h"
#include "shell/app/Companions.h"
#include "shell/app/DTApp.h"
#include "shell/app/Messages.h"
#include "shell/app/Preferences.h"
#include "shell/objects/Clipboard.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/PageObjects.h"
#include "shell/page/PageFiles.h"
#include "shell/page/RunMode.h"
#include "shell/reports/PluginReports.h"
#include "shell/stage/Selection.h"
#include "shell/stage/StageDrag.h"
#include "shell/stage/StageHooks.h"
#include "shell/window/MainWindow.h"
#include "shell/window/ShowPalettes.h"
#include "shell/window/StageSize.h"

namespace shell {
namespace {

constexpr char kMainClassName[] = "PLW-Glazewright";

std::unique_ptr<CDTApp> g_application;
bool g_playerCoreStarted = false;

bool RegisterMainClass(CDTApp& app) {
    WNDCLASSA& windowClass = app.m_mainClass;
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_NOCLOSE;
    windowClass.lpfnWndProc = MainWndProc;
    windowClass.cbWndExtra = sizeof(void*);  // For the drag-and-drop library's record.
    windowClass.hInstance = app.m_hInstance;
    windowClass.hIcon = LoadIconA(app.m_hInstance, "VDICON");
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszMenuName = "MenuMenu";  // There is no such menu: the stage has no menu bar.
    windowClass.lpszClassName = kMainClassName;
    return RegisterClassA(&windowClass) != 0;
}

HWND CreateMainWindow(const CDTApp& app, HWND parent) {
    return CreateWindowA(kMainClassName, kMainCaption, WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr, app.m_hInstance,
                         nullptr);
}

bool StartEngine(CDTApp& app) {
    KFScrnmgr* screen = CreateScreenManager(app.m_hInstance, app.m_hStageWnd, HostKind::Shell);
    if (!screen) return false;
    GetInstanceManager().mouseHook = StageMouseHook;
    GetInstanceManager().traceHook = BehaviorTraceHook;
    RunScreenManager(app.m_hStageWnd, nullptr);
    screen->CurrentGroup()->SetPaintHook(StagePaintHook);
    screen->SetRunMode(false);
    app.m_objectHookId = screen->AddObjectNotificationHook(ObjectNotificationHook);
    app.m_behaviorHookId = screen->AddBehaviorNotificationHook(nullptr, behavior_event::kAll, BehaviorNotificationHook);
    return true;
}

// The window stays hidden: the player core shows it when there is a scene.
void PlaceMainWindow(HWND window) {
    const SIZE size = StageSizeFromCanvas();
    const POINT corner = CenteredOnScreen(size, ScreenSize());
    SetWindowPos(window, nullptr, corner.x, corner.y, size.cx, size.cy, SWP_HIDEWINDOW | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring Unquoted(std::wstring_view commandLine) {
    constexpr std::wstring_view kBlanks = L" \t\r\n";
    const size_t start = commandLine.find_first_not_of(kBlanks);
    std::wstring_view text = start == std::wstring_view::npos ? std::wstring_view() : commandLine.substr(start);
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    if (text.size() >= 2 && text.front() == L'"' && text.back() == L'"') text = text.substr(1, text.size() - 2);
    return std::wstring(text);
}

bool OpenFirstPage(std::string path) {
    if (OpenPage(/*prompt=*/false, path.c_str(), /*import=*/false, /*keepStageSize=*/false, /*quiet=*/false))
        return true;
    ShowMessage("A new page has been created.");
    return false;
}

// True when a page was opened. The letters that the code page lacks show as question marks, so that only the words
// themselves are taken for the reports.
bool FollowCommandLine(const std::wstring& commandLine) {
    const CDTApp& app = App();
    if (win::EqualsNoCase(win::DisplayedText(commandLine), "-hids")) {
        ReportHelpIds();
    } else if (win::EqualsNoCase(win::DisplayedText(commandLine), "-pids")) {
        ReportPluginIds();
    } else if (!commandLine.empty()) {
        if (const std::optional<std::string> page = win::NarrowName(commandLine)) return OpenFirstPage(*page);
        ShowMessage(win::UnreachableNameText("the page", commandLine));
        ShowMessage("A new page has been created.");
    } else if (app.m_settings.reloadLast && !app.m_pageFile.isNull()) {
        return OpenFirstPage(app.m_pageFile.str());
    }
    return false;
}

HWND InitShell(HWND parent, const std::wstring& commandLine) {
    CDTApp& app = App();
    ReadPreferences();
    LoadPlayerCore();
    if (!RegisterMainClass(app)) return nullptr;
    HWND window = CreateMainWindow(app, parent);
    if (!window) return nullptr;
    app.m_hMainWnd = app.m_hStageWnd = window;
    PLWSetHelpClient(window);
    app.m_hAccel = LoadAcceleratorsA(app.m_hInstance, MAKEINTRESOURCEA(IDR_SHELL_ACCELERATORS));
    AcceptDrops(window);
    if (!StartEngine(app)) return nullptr;
    PlaceMainWindow(window);
    app.m_pShowPalettesButton->Create(app.m_hInstance, window);

    if (!FollowCommandLine(commandLine)) SetUntitledPage();
    UpdateMainTitle();
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    app.RestorePalettes();
    app.m_showItemAllowed = false;
    g_playerCoreStarted = CallVaroInitNotify();
    return window;
}

void StopEngine(const CDTApp& app) {
    KFScrnmgr* screen = Screen();
    if (!screen) return;
    screen->RemoveObjectNotificationHook(app.m_objectHookId);
    ForgetSelection();
    CancelStageGesture();
    for (KFObject* object : AllObjects()) FreeRecord(*object);
    DeleteScreenManager(app.m_hMainWnd);
}

}  // namespace

HWND StartShell(HINSTANCE instance, std::wstring_view commandLine) {
    g_application = std::make_unique<CDTApp>(instance);
    RegisterTreeControl(instance);
    RegisterPhylumSelector(instance);
    HWND window = InitShell(/*parent=*/nullptr, Unquoted(commandLine));
    InitBehaviorDT();
    return window;
}

bool PlayerCoreStarted() {
    return g_playerCoreStarted;
}

void ExitShell() {
    CDTApp& app = App();
    StopRun(/*replacing=*/true);
    app.ClosePalettes();
    FreeClipboard();
    WritePreferences();
    StopEngine(app);
    if (app.m_hMainWnd) DestroyWindow(app.m_hMainWnd);
    UnregisterClassA(kMainClassName, app.m_hInstance);
    UnregisterTreeControl(app.m_hInstance);
    g_application.reset();
}

}  // namespace shell
