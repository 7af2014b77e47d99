// The names of the files in the local cache, and writing and removing them. What fails throws ErrorInfo.
#pragma once

#include <optional>
#include <string>

#include "platform/win/Bytes.h"

namespace core {

inline constexpr char kPageExtension[] = ".sdt";
inline constexpr char kTableExtension[] = ".got";
inline constexpr char kPaletteExtension[] = ".act";
inline constexpr char kBackupExtension[] = ".bup";
inline constexpr char kQueriesExtension[] = ".qrs";
inline constexpr char kPreferencesExtension[] = ".ini";
inline constexpr char kWebPageExtension[] = ".htm";

// Throws NoCacheFolderText when there is none.
std::string CacheFolder();
// Names the user's temporary folder when that is why.
std::string NoCacheFolderText();
// Scenes are played from a folder of their own, so that playing spares a scene that is open for editing.
std::string PlayFolder();

// The name of a file in the cache after a stored name, made safe as SafeFileName makes it, except that a question
// mark stays: in a stored name it stands for a letter that the code page lacks, and as '_' it would name the files
// of another owner ("?ukasz" those of "_ukasz"). No file may be named with one, so no file is written, read or
// removed under such a name.
std::string CacheFileName(const std::string& storedName);
std::string OwnedFilePath(const std::string& folder, const std::string& ownerName, const std::string& extension);
std::string ApplicationPalettePath(const std::string& folder);
// A scene named like the application's palette would otherwise take that palette for its own, and delete it.
bool IsApplicationPalette(const std::string& path);

// Whether the file is a picture, sound or cursor. No other content is stored or fetched, so a database can neither
// plant a program in the cache nor overwrite another owner's files.
bool IsContentFileName(const std::string& name);

// Nothing for a missing file.
std::optional<win::Bytes> ReadCacheFile(const std::string& path);
// Without content, removes the file.
void ReplaceCacheFile(const std::string& path, const std::optional<win::Bytes>& content);

}  // namespace core
