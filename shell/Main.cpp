#include <windows.h>

#include "shell/app/MessageLoop.h"
#include "shell/app/Startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR commandLine, int /*show*/) {
    const int exitCode = shell::StartShell(instance, commandLine) ? shell::RunMessageLoop() : 0;
    shell::ExitShell();
    return exitCode;
}
