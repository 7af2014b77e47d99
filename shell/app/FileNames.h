// File names and file facts that the shell derives.
#pragma once

#include <string>

namespace shell {

// The first of base1.extension, base2.extension ... that does not exist in the current folder.
std::string UniquePageFileName(const char* base, const char* extension);

// The path up to its last backslash; for a bare name, the folder of the executable.
std::string DirectoryOfPath(const std::string& path);
void SetDirFromPath(const std::string& path);

// The files beside a page, named after its own name and in full. A page without an extension, as the untitled one,
// gives the bare "GOT", "act", "bup". Empty where no narrow path reaches a file of that name.
std::string GotPathOf(const std::string& page);
std::string PalettePathOf(const std::string& page);
std::string BackupPathOf(const std::string& page);

// "1.2.3.4", or "UNKNOWN" for a file without version information.
std::string GetFileVersionString(const char* file);

}  // namespace shell
