#include "shell/app/FileNames.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace shell {
namespace {

std::string UpToLastBackslash(const std::string& path) {
    return path.substr(0, path.rfind('\\'));
}

std::string SiblingOf(const std::string& page, const std::string& extension) {
    if (win::ExtensionOf(page).empty()) return extension;
    std::string refusal;
    const std::optional<std::string> sibling = win::NameAfter(
        page, [&](const std::wstring& own) { return win::WithExtension(own, win::ToWide("." + extension)); }, refusal);
    return sibling.value_or("");
}

}  // namespace

std::string UniquePageFileName(const char* base, const char* extension) {
    for (int counter = 1;; ++counter) {
        std::string name = win::Format("%s%d.%s", base, counter, extension);
        if (!win::IsFile(name)) return name;
    }
}

std::string DirectoryOfPath(const std::string& path) {
    return UpToLastBackslash(path.find('\\') != std::string::npos ? path : win::ModulePath(nullptr));
}

void SetDirFromPath(const std::string& path) {
    // Without the backslash, "C:" would mean that drive's current folder and not its root.
    SetCurrentDirectoryA((DirectoryOfPath(path) + '\\').c_str());
}

std::string GotPathOf(const std::string& page) {
    return SiblingOf(page, "GOT");
}

std::string PalettePathOf(const std::string& page) {
    return SiblingOf(page, "act");
}

std::string BackupPathOf(const std::string& page) {
    return SiblingOf(page, "bup");
}

std::string GetFileVersionString(const char* file) {
    std::vector<BYTE> block(GetFileVersionInfoSizeA(file, nullptr));
    void* value = nullptr;
    UINT size = 0;
    if (block.empty() || !GetFileVersionInfoA(file, 0, static_cast<DWORD>(block.size()), block.data()) ||
        !VerQueryValueA(block.data(), "\\", &value, &size) || size < sizeof(VS_FIXEDFILEINFO)) {
        return "UNKNOWN";
    }
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(value);
    return win::Format("%d.%d.%d.%d", HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
                       HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS));
}

}  // namespace shell
