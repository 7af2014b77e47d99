#include "editor/appmanager/Notepad.h"

#include <windows.h>

#include <optional>

#include "platform/win/Paths.h"

void StartNotepad(const std::string& programWord, const std::string& file) {
    wchar_t wideFolder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(wideFolder, MAX_PATH);
    const std::optional<std::string> systemFolder =
        length > 0 && length < MAX_PATH ? win::NarrowName({wideFolder, length}) : std::nullopt;
    if (!systemFolder) return;
    std::string commandLine = programWord + ' ' + file;
    STARTUPINFO startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_SHOW};
    PROCESS_INFORMATION started{};
    if (::CreateProcess(win::JoinPath(*systemFolder, "notepad.exe").c_str(), commandLine.data(), nullptr, nullptr,
                        FALSE, 0, nullptr, nullptr, &startup, &started)) {
        ::CloseHandle(started.hThread);
        ::CloseHandle(started.hProcess);
    }
}
