// Whole files and folders. A call that fails leaves its reason in GetLastError.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/Bytes.h"

namespace win {

// A file, never a device (see NamesDevice), which the system reports as a file too.
bool IsFile(const std::string& path);
// A file that a full path names: a path stored elsewhere counts where it points only so, for a
// relative one would be looked for in whatever the current folder is.
bool IsFileAtFullPath(const std::string& path);
bool IsFolder(const std::string& path);

// Refuses a file of more than `largest` bytes before reading any of it.
std::optional<Bytes> ReadWholeFile(const std::string& path, uint64_t largest = MAXLONG);

// Completes the file beside its target and then swaps it in: a failure leaves the old file, or none.
bool WriteWholeFile(const std::string& path, ByteView bytes);
bool WriteWholeFile(const std::string& path, std::string_view text);
bool CopyWholeFile(const std::string& source, const std::string& target);

// The same for a file that is made in several steps: `write` gets the temporary path and says whether it succeeded.
bool ReplaceFileWith(const std::string& path, const std::function<bool(const std::string&)>& write);

// Makes the folder and those above it. True when it exists afterwards.
bool MakeFolders(const std::string& folder);

// Removes a folder with all that is in it. True when it is gone afterwards; an entry that no narrow name reaches stays,
// and so does the folder.
bool RemoveFolder(const std::string& folder);

// The names of the files in a folder that match the pattern, sorted: each by the narrow name that reaches it, its own
// or its short one. A file that has neither is left out.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern = "*");

}  // namespace win
