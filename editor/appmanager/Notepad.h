// Showing a file in the system's Notepad.
#pragma once

#include <string>

// Does not wait. `programWord` only opens the command line: the current folder may be an import's, so the program
// itself is never searched for.
void StartNotepad(const std::string& programWord, const std::string& file);
