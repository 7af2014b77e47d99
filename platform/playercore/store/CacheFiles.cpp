/*
 * Turns names from the database into paths in the local cache, and reads, replaces and removes the
 * files behind them. PlayFolder is a subfolder of CacheFolder, and OwnedFilePath joins a folder
 * with a name that CacheFileName has cleaned. Content travels as an optional, so a missing file
 * and an empty one stay distinct. A file operation that fails ends in ThrowFileError.
 */
#include "platform/playercore/store/CacheFiles.h"

#include <algorithm>

#include "platform/database/ErrorInfo.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace core {
namespace {

constexpr const char* kContentExtensions[] = {".bmp", ".jpg", ".jpeg", ".gif",  ".tif", ".tiff",
                                              ".tga", ".pct", ".pic",  ".pict", ".wav", ".cur"};

// Call this straight after the failure, because another Windows call in between may replace the
// code that GetLastError gives.
[[noreturn]] void ThrowFileError(const char* action, const std::string& path) {
    // A name from the database keeps a question mark for each letter that the code page lacks, and no file can have it.
    const std::string reason = win::FileNameOf(path).find('?') != std::string::npos
                                   ? "its name has letters that the system's code page for non-Unicode programs lacks"
                                   : win::SystemErrorText(GetLastError());
    throw ErrorInfo(win::Format("%s could not be %s: %s", path.c_str(), action, reason.c_str()));
}

}  // namespace

std::string CacheFolder() {
    const std::string folder = GetQuildoc()->GetVaroCache();
    if (folder.empty()) throw ErrorInfo(NoCacheFolderText());
    return folder;
}

std::string NoCacheFolderText() {
    const std::string problem = win::TemporaryFolderProblem();
    return "Could not find/create the VARO cache directory." + (problem.empty() ? "" : "\n\n" + problem);
}

std::string PlayFolder() {
    const std::string folder = CacheFolder() + win::kPlayFolder;
    if (!win::MakeFolders(folder)) ThrowFileError("made", folder);
    return folder;
}

std::string CacheFileName(const std::string& storedName) {
    std::string name = win::SafeFileName(storedName);
    // SafeFileName replaces characters in place, and may put one '_' in front.
    const size_t shift = name.size() - storedName.size();
    // Puts the question marks back by their position in the stored name. If SafeFileName put a '_'
    // in front, shift is 1, and a '?' at index 0 of the stored name is restored at index 1 of the
    // result.
    for (size_t i = storedName.find('?'); i != std::string::npos; i = storedName.find('?', i + 1))
        name[i + shift] = '?';
    return name;
}

std::string OwnedFilePath(const std::string& folder, const std::string& ownerName, const std::string& extension) {
    return win::JoinPath(folder, CacheFileName(ownerName + extension));
}

std::string ApplicationPalettePath(const std::string& folder) {
    return OwnedFilePath(folder, "Win256", kPaletteExtension);
}

bool IsApplicationPalette(const std::string& path) {
    // The folder plays no part and case is ignored, so a scene called "WIN256" matches through its
    // palette file in whichever folder.
    return win::EqualsNoCase(win::FileNameOf(path), win::FileNameOf(ApplicationPalettePath({})));
}

bool IsContentFileName(const std::string& name) {
    return std::ranges::any_of(kContentExtensions,
                               [&](const char* extension) { return win::EndsWithNoCase(name, extension); });
}

std::optional<win::Bytes> ReadCacheFile(const std::string& path) {
    if (!win::IsFile(path)) return std::nullopt;
    std::optional<win::Bytes> content = win::ReadWholeFile(path);
    // A file that exists but cannot be read must not pass for a missing one, which StoreOwnedFile
    // would skip without an error.
    if (!content) ThrowFileError("read", path);
    return content;
}

void ReplaceCacheFile(const std::string& path, const std::optional<win::Bytes>& content) {
    // No content means removal, while empty content still makes a file: a missing file reads as
    // nothing, which differs from empty bytes.
    if (!content) {
        if (win::IsFile(path) && !DeleteFileA(path.c_str())) ThrowFileError("removed", path);
        return;
    }
    // Another player may have the file open, which does no harm as long as it stays the same.
    if (win::ReadWholeFile(path) != content && !win::WriteWholeFile(path, *content)) ThrowFileError("written", path);
}

}  // namespace core
