// The shell's message boxes.
#pragma once

#include <windows.h>

#include <exception>
#include <string>

#include "shell/ShellResource.h"

namespace shell {

inline constexpr char kMainCaption[] = SHELL_TITLE;

// A box with the main caption. The main window owns it unless another owner is given; see win::MessageBoxOver for
// an owner that is hidden, as the main window is until there is a page to show.
int ShowMessage(const std::string& text, UINT style = MB_OK, HWND owner = nullptr);

void ReportCannotCreateFile(const std::string& path);

// For window procedures and hooks, which no exception may leave: reports it and answers `failed`.
template <typename Result, typename Function>
Result Guarded(Result failed, Function function) {
    try {
        return function();
    } catch (const std::exception& error) {
        ShowMessage(error.what(), MB_OK | MB_ICONERROR);
        return failed;
    }
}

}  // namespace shell
