// VaroPlay: hands "content|arguments" to the player core, and shows the pages that the core asks for.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/playercore/DesignTimeApi.h"
#include "platform/win/Handles.h"
#include "platform/win/MessageBoxes.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"
#include "player/PlayerWindow.h"
#include "player/ResourceIds.h"

namespace {

// The player's window is hidden still, so the box stands alone, in front.
void RefuseToStart(const std::string& reason) {
    win::MessageBoxOver(PlayerMainWindow(), reason.c_str(), kPlayerCaption, MB_OK | MB_ICONERROR);
    ::PostQuitMessage(0);
}

void PlayerCallInitNotify(const std::string& content, const std::string& arguments) {
    const win::UniqueLibrary core(win::LoadProgramLibrary(kPlayerCoreFile));
    const auto initNotify = win::FindExport<decltype(VaroInitNotify)>(core.Get(), "VaroInitNotify");
    if (!initNotify) return RefuseToStart(win::ProgramLibraryProblem(kPlayerCoreFile));
    initNotify(content.c_str(), arguments.c_str(), "VaroPlay.exe", 0, 0);
}

void RefuseCommandLine(const std::string& reason) {
    ::MessageBoxA(nullptr, reason.c_str(), "Bad Command Line", MB_OK);
    ::PostQuitMessage(0);
}

// Taken wide, for the narrow copy has look-alikes in place of the letters that the code page lacks: the content file
// would be another one, and so would the arguments.
void PlayerParseCommandLine(std::wstring_view text) {
    if (text.empty()) return RefuseCommandLine("CommandLine is required");
    const size_t bar = text.find(L'|');
    if (bar == std::wstring_view::npos) return RefuseCommandLine("CommandLine in wrong format");
    // An empty content path names no file, and goes to the player core as it stands.
    const std::wstring_view contentText = text.substr(0, bar);
    const std::optional<std::string> content =
        contentText.empty() ? std::optional(std::string()) : win::NarrowName(contentText);
    if (!content) return RefuseCommandLine(win::UnreachableNameText("the file", contentText));
    // The core would open the device, and wait on a port for good.
    if (win::NamesDevice(*content)) return RefuseCommandLine(win::DeviceNameText("the file", contentText));
    const std::optional<std::string> arguments = win::NameFromWide(text.substr(bar + 1));
    if (!arguments) {
        return RefuseCommandLine("Varo cannot use the arguments " + win::DisplayedText(text.substr(bar + 1)) +
                                 ": they have letters that the system's code page for non-Unicode programs lacks.");
    }
    PlayerCallInitNotify(*content, *arguments);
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

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const HWND window = PlayerCreateMainWindow(nullptr);
    if (!window) return 0;
    const win::ScopeExit shutdown(PlayerShutdown);
    PlayerParseCommandLine(win::CommandLineText());
    return RunMessageLoop(window);
}
