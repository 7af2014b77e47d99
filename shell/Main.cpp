#include <windows.h>

#include <string>

#include "platform/win/MessageBoxes.h"
#include "platform/win/Paths.h"
#include "shell/app/Companions.h"
#include "shell/app/MessageLoop.h"
#include "shell/app/Messages.h"
#include "shell/app/Startup.h"

// Until the player core shows a window, Varo has none: a start that cannot go on says why, in a box in front, and ends.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*narrowCommandLine*/, int /*show*/) {
    if (const std::string problem = win::ProgramFolderProblem(); !problem.empty()) {
        win::MessageBoxOver(nullptr, problem.c_str(), shell::kMainCaption, MB_OK | MB_ICONERROR);
        return 0;
    }
    const HWND window = shell::StartShell(instance, win::CommandLineText());
    const bool started = window && shell::PlayerCoreStarted();
    if (window && !started)
        shell::ShowMessage(win::ProgramLibraryProblem(shell::kPlayerCoreFile), MB_OK | MB_ICONERROR);
    const int exitCode = started ? shell::RunMessageLoop() : 0;
    shell::ExitShell();
    return exitCode;
}
