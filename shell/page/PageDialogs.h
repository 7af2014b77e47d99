// Asking the author for the file of a page.
#pragma once

#include <optional>
#include <string>

namespace shell {

// Each answers a full path, or nothing when the author cancels.
std::optional<std::string> AskForPageToOpen();
std::optional<std::string> AskForPageToSave();

// Starts with the given path, if any, in place of the dialog.
std::optional<std::string> AskForNewPage(const char* path);

}  // namespace shell
