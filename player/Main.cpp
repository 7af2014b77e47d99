// VaroPlay: hands "content|arguments" to the player core, and shows the pages that the core asks for.
#include <windows.h>

#include <string>

#include "platform/playercore/DesignTimeApi.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "player/PlayerWindow.h"
#include "player/ResourceIds.h"

namespace {

void PlayerCallInitNotify(const std::string& content, const std::string& arguments) {
    const win::UniqueLibrary core(win::LoadProgramLibrary(kPlayerCoreFile));
    if (const auto initNotify = win::FindExport<decltype(VaroInitNotify)>(core.Get(), "VaroInitNotify")) {
        initNotify(content.c_str(), arguments.c_str(), "VaroPlay.exe", 0, 0);
    }
}

void RefuseCommandLine(const char* reason) {
    ::MessageBoxA(nullptr, reason, "Bad Command Line", MB_OK);
    ::PostQuitMessage(0);
}

void PlayerParseCommandLine(const std::string& text) {
    if (text.empty()) return RefuseCommandLine("CommandLine is required");
    const size_t bar = text.find('|');
    if (bar == std::string::npos) return RefuseCommandLine("CommandLine in wrong format");
    PlayerCallInitNotify(text.substr(0, bar), text.substr(bar + 1));
}

int RunMessageLoop(HWND window) {
    const HACCEL keys = ::LoadAcceleratorsA(win::ThisModule(), MAKEINTRESOURCEA(IDR_PLAYER_KEYS));
    MSG message{};
    while (::GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (::TranslateAcceleratorA(window, keys, &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    const HWND window = PlayerCreateMainWindow(nullptr);
    if (!window) return 0;
    const win::ScopeExit shutdown(PlayerShutdown);
    PlayerParseCommandLine(commandLine);
    return RunMessageLoop(window);
}
