#include "editor/appmanager/Notepad.h"

#include <windows.h>

#include "platform/win/Paths.h"

void StartNotepad(const std::string& programWord, const std::string& file) {
    char systemFolder[MAX_PATH] = {};
    if (!::GetSystemDirectory(systemFolder, MAX_PATH)) return;
    std::string commandLine = programWord + ' ' + file;
    STARTUPINFO startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_SHOW};
    PROCESS_INFORMATION started{};
    if (::CreateProcess(win::JoinPath(systemFolder, "notepad.exe").c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        0, nullptr, nullptr, &startup, &started)) {
        ::CloseHandle(started.hThread);
        ::CloseHandle(started.hProcess);
    }
}
