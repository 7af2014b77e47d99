#include "player/PlayerWindow.h"

#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/playercore/DesignTimeApi.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "player/ResourceIds.h"

namespace {

HWND mainWindow = nullptr;
decltype(VaroTimerProc)* timerProc = nullptr;
std::string currentPage;
std::optional<POINT> rememberedCorner;

RECT WindowRect(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

// Gives the client area the size of the page's background, at the remembered place or else centred.
void FitToBackground(HWND window) {
    KFScrnmgr* screen = GetScreenManager(window);
    const KFGraphical* background = screen ? screen->Background() : nullptr;
    if (!background) return;

    const RECT outer = WindowRect(window);
    RECT client{};
    ::GetClientRect(window, &client);
    const int width = outer.right - outer.left - client.right + background->Width();
    const int height = outer.bottom - outer.top - client.bottom + background->Height();
    const POINT corner = rememberedCorner.value_or(
        POINT{(::GetSystemMetrics(SM_CXSCREEN) - width) / 2, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2});
    rememberedCorner = corner;
    ::SetWindowPos(window, nullptr, corner.x, corner.y, width, height, SWP_NOZORDER | SWP_SHOWWINDOW);
}

void OnSize(HWND window, WPARAM kind) {
    if (kind == SIZE_RESTORED) rememberedCorner = POINT{WindowRect(window).left, WindowRect(window).top};
    if (kind == SIZE_RESTORED || kind == SIZE_MAXIMIZED) FitToBackground(window);
}

LRESULT CALLBACK PlayerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        case WM_SIZE:
            OnSize(window, wParam);
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == ID_PLAYER_EXIT) ::PostQuitMessage(0);
            return 0;
        case WM_TIMER:
            if (timerProc) timerProc(wParam);
            return 0;
        default:
            return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

void PlayerSetTitle(const std::string& path) {
    ::SetWindowTextA(mainWindow, (kPlayerCaption + (" - " + win::BaseNameOf(path))).c_str());
}

bool Refuse(const std::string& reason) {
    ::MessageBoxA(mainWindow, reason.c_str(), kPlayerCaption, MB_OK);
    return false;
}

bool LoadPage(KFGroup& group, const std::string& path) {
    const win::WaitCursor waitCursor;
    SDOManager file(path);
    if (!file.isLoadablePage()) return false;
    ::SetCurrentDirectoryA(win::FolderOf(path).c_str());
    const bool published = win::EqualsNoCase(win::ExtensionOf(path), ".SDQ");
    return LoadGroup(mainWindow, &group, &file, published, path.c_str());
}

}  // namespace

HWND PlayerCreateMainWindow(HWND parent) {
    timerProc = win::FindExport<decltype(VaroTimerProc)>(win::LoadProgramLibrary(kPlayerCoreFile), "VaroTimerProc");

    const HINSTANCE instance = win::ThisModule();
    const WNDCLASSA windowClass{.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                .lpfnWndProc = PlayerWndProc,
                                .hInstance = instance,
                                .hIcon = ::LoadIconA(instance, MAKEINTRESOURCEA(IDI_PLAYER)),
                                .hCursor = ::LoadCursorA(nullptr, IDC_ARROW),
                                .hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)),
                                .lpszClassName = kPlayerCaption};
    if (!::RegisterClassA(&windowClass)) return nullptr;
    mainWindow = ::CreateWindowA(kPlayerCaption, kPlayerCaption, WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr, instance, nullptr);
    if (!mainWindow) return nullptr;
    CreateScreenManager(instance, mainWindow, HostKind::Player);
    RunScreenManager(mainWindow, nullptr);
    ::SetCursor(windowClass.hCursor);
    return mainWindow;
}

HWND PlayerMainWindow() {
    return mainWindow;
}

bool PlayerOpenPage(const char* path) {
    KFScrnmgr* screen = GetScreenManager(mainWindow);
    if (!screen) return false;
    KFGroup& group = *screen->CurrentGroup();
    // Loading changes the current folder.
    const std::string page = path ? win::FullPath(path) : currentPage;
    if (!win::IsFile(page)) return Refuse(win::Format("The page file %s was not found.", page.c_str()));
    if (!LoadPage(group, page)) return Refuse(win::Format("%s\rError reading file.", page.c_str()));
    currentPage = page;

    rememberedCorner.reset();
    FitToBackground(mainWindow);
    std::string refusal;
    const std::optional<std::string> palette = win::NameAfter(
        page, [](const std::wstring& own) { return win::WithExtension(own, L".act"); }, refusal);
    group.SetColorTableFromFile(palette.value_or(""));
    if (!screen->CurrentPalette()) group.SetDefColorTable();
    group.Draw();
    group.Kickstart(/*start=*/true);
    PlayerSetTitle(page);
    return true;
}

void PlayerResetPlugins() {
    ResetPlugins(mainWindow, /*leavingPage=*/true);
}

void PlayerShutdown() {
    PlayerResetPlugins();
    DeleteScreenManager(mainWindow);
    if (::IsWindow(mainWindow)) ::DestroyWindow(mainWindow);
    ::UnregisterClassA(kPlayerCaption, win::ThisModule());
}
