// The text files (.DBG) that the Debug palette and the plug-in reports write.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shell {

// None when the author cancels, or will not replace the file that exists.
std::optional<std::string> AskForOutputFile(const char* title);

// One line of the file for each text, whatever line ends it holds. Tells the author of a failure.
bool WriteOutputFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace shell
