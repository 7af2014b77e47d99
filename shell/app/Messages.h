// The shell's message boxes.
#pragma once

#include <windows.h>

#include <string>

namespace shell {

inline constexpr char kMainCaption[] = "VARO-Quillon Application Development Environment";

// A box with the main caption. The main window owns it unless another owner is given.
int ShowMessage(const std::string& text, UINT style = MB_OK, HWND owner = nullptr);

void ReportCannotCreateFile(const std::string& path);

}  // namespace shell
