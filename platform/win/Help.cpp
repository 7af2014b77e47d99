#include "platform/win/Help.h"

#include "platform/win/Files.h"
#include "platform/win/Paths.h"

namespace win {

bool ShowHelp(HWND owner, const std::string& file, UINT command, ULONG_PTR data) {
    const std::string path = FolderOf(file).empty() ? JoinPath(ProgramFolder(), file) : file;
    // The viewer would answer a missing file with a box of its own.
    return IsFile(path) && ::WinHelpA(owner, path.c_str(), command, data);
}

}  // namespace win
