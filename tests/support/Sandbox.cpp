/*
 * Gives each test a numbered folder of its own and clears the product's traces between tests.
 * ResetSandbox moves the number on, and TempPath derives the folder from it, so paths taken before
 * a reset do not belong to the test after it.
 */
#include "tests/support/Sandbox.h"

#include <windows.h>

#include <shlwapi.h>

#include <algorithm>

#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/Text.h"
#include "tests/support/Desktop.h"

namespace test {
namespace {

// No folder is made for 0: the first ResetSandbox makes C:\Tests\1.
int testNumber = 0;

}  // namespace

std::string TempPath(std::string_view name) {
    return win::JoinPath(win::Format("C:\\Tests\\%d", testNumber), name);
}

std::string WriteTempFile(std::string_view name, std::string_view content) {
    const std::string path = TempPath(name);
    if (!win::MakeFolders(win::FolderOf(path)) || !win::WriteWholeFile(path, content)) Abort("Cannot write " + path);
    return path;
}

std::string FileContent(const std::string& path) {
    const std::optional<win::Bytes> bytes = win::ReadWholeFile(path);
    if (!bytes) Abort("Cannot read " + path);
    return std::string(win::AsText(*bytes));
}

std::string SourcePath(std::string_view path) {
    std::string full = win::JoinPath(Environment("VARO_SOURCE"), path);
    std::ranges::replace(full, '/', '\\');
    return full;
}

std::string Environment(const char* name) {
    char value[1024] = {};
    ::GetEnvironmentVariableA(name, value, sizeof value);
    return value;
}

std::string ProductFolder() {
    const std::string folder = Environment("VARO_PROGRAMS");
    // Joining an empty name adds the final backslash that callers such as ResetSandbox rely on
    // when they append a file name.
    return folder.empty() ? win::ProgramFolder() : win::JoinPath(folder, "");
}

void ResetSandbox() {
    ::SetCurrentDirectoryA(win::ProgramFolder().c_str());
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) ::SHDeleteKeyA(root, win::kProductKeyPath);
    ::DeleteFileA((ProductFolder() + "Varo.ini").c_str());
    win::RemoveFolder(win::UserDataFolder());
    win::RemoveFolder(win::TemporaryFolder() + "Varo");
    // TempPath still names the last test's folder here, and the new one once the number has gone
    // up.
    win::RemoveFolder(TempPath());
    ++testNumber;
    win::MakeFolders(TempPath());
}

}  // namespace test
