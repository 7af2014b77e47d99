#include "platform/win/Paths.h"

#include <shlobj.h>

#include <algorithm>

#include "platform/win/Text.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace win {
namespace {

constexpr size_t kLongestPath = 32768;

// In a double-byte code page the second byte of a character may look like a backslash.
size_t CharacterSize(std::string_view text, size_t at) {
    const BYTE first = text[at];
    return first >= 0x80 && ::IsDBCSLeadByte(first) && at + 1 < text.size() ? 2 : 1;
}

size_t FileNameStart(std::string_view path) {
    size_t start = 0;
    for (size_t i = 0; i < path.size(); i += CharacterSize(path, i)) {
        const bool endsDrive = path[i] == ':' && i == 1;
        if (path[i] == '\\' || path[i] == '/' || endsDrive) start = i + 1;
    }
    return start;
}

size_t ExtensionStart(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot != std::string_view::npos && dot >= FileNameStart(path) ? dot : path.size();
}

bool IsDeviceName(std::string_view name) {
    const std::string base = ToUpper(Trim(name.substr(0, name.find('.'))));
    const bool isPort =
        base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '0' && base[3] <= '9';
    return isPort || base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CONIN$" ||
           base == "CONOUT$";
}

}  // namespace

std::string FolderOf(std::string_view path) {
    return std::string(path.substr(0, FileNameStart(path)));
}

std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(FileNameStart(path)));
}

std::string BaseNameOf(std::string_view path) {
    return FileNameOf(path.substr(0, ExtensionStart(path)));
}

std::string ExtensionOf(std::string_view path) {
    return std::string(path.substr(ExtensionStart(path)));
}

std::string WithExtension(std::string_view path, std::string_view extension) {
    return std::string(path.substr(0, ExtensionStart(path))).append(extension);
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (FileNameStart(folder) != folder.size() || folder.ends_with(':')) path += '\\';
    return path.append(name);
}

std::string FullPath(const std::string& path) {
    std::string full(::GetFullPathNameA(path.c_str(), 0, nullptr, nullptr), '\0');
    const DWORD length = ::GetFullPathNameA(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    return length > 0 && length < full.size() ? full.substr(0, length) : path;
}

std::string SafeFileName(std::string_view name) {
    constexpr std::string_view kForbidden = "\\/:*?\"<>|";
    std::string safe(name);
    for (size_t i = 0; i < safe.size(); i += CharacterSize(safe, i)) {
        if (static_cast<BYTE>(safe[i]) < ' ' || kForbidden.find(safe[i]) != std::string_view::npos) safe[i] = '_';
    }
    // The system drops a trailing dot or blank, so that "a.exe." would name "a.exe", and ".." another folder.
    if (safe.ends_with('.') || safe.ends_with(' ')) safe.back() = '_';
    if (safe.empty() || IsDeviceName(safe)) safe.insert(safe.begin(), '_');
    return safe;
}

bool IsProgramFileName(std::string_view name) {
    constexpr std::string_view kExtensions[] = {".exe", ".com", ".dll", ".bat", ".cmd", ".scr", ".pif", ".cpl",
                                                ".drv", ".ocx", ".lnk", ".msi", ".vbs", ".js",  ".hta"};
    return std::ranges::count(kExtensions, ToLower(ExtensionOf(name))) > 0;
}

HINSTANCE ThisModule() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::string ModulePath(HMODULE module) {
    std::string path(kLongestPath, '\0');
    return path.substr(0, ::GetModuleFileNameA(module, path.data(), static_cast<DWORD>(path.size())));
}

std::string ProgramFolder() {
    return FolderOf(ModulePath(nullptr));
}

std::string TemporaryFolder() {
    char folder[MAX_PATH + 1] = {};
    ::GetTempPathA(sizeof folder, folder);
    return folder;
}

std::string UserDataFolder() {
    char folder[MAX_PATH] = {};
    ::SHGetFolderPathA(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder);
    return JoinPath(folder, "Varo\\");
}

HMODULE LoadProgramLibrary(std::string_view fileName) {
    return ::LoadLibraryA(JoinPath(ProgramFolder(), fileName).c_str());
}

}  // namespace win
