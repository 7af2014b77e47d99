// Puts the user's temporary and application data folders elsewhere for a while: this process and every program that
// it starts find them there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win/Handles.h"
#include "platform/win/Text.h"

namespace test {

// "Łukasz": a letter that no Western code page has, which it would write as "L".
inline constexpr wchar_t kForeignName[] = L"\u0141ukasz";

// TMP and TEMP.
class ScopedTemporaryFolder : win::Pinned {
public:
    explicit ScopedTemporaryFolder(const std::wstring& folder);
    ~ScopedTemporaryFolder();

private:
    std::optional<std::wstring> m_tmp, m_temp;
};

// "AppData" of the user's shell folders.
class ScopedApplicationData : win::Pinned {
public:
    explicit ScopedApplicationData(const std::wstring& folder);
    ~ScopedApplicationData();

private:
    win::UniqueKey m_key;
    std::optional<std::wstring> m_old;
};

// Settings of the application data folder that name no folder that Varo may use, each with the end of the words
// that refuse it: after "Varo cannot use the application data folder ".
struct UnusableFolder {
    const wchar_t* folder;
    const char* refusal;
};
inline constexpr UnusableFolder kUnusableApplicationData[] = {
    {L"C:rel", "C:rel: it is no full path on a drive or a share."},
    {L"NUL", "NUL: it names a device."},
    {L"\\\\.\\COM1", "\\\\.\\COM1: it names a device."},
};

// A path in TempPath, in full.
std::wstring WideTempPath(const std::wstring& name);

// A folder in TempPath whose path, with a final backslash, has `length` characters. Its names fit 8.3 already, so that
// its short form is no shorter. It may not exist yet.
std::wstring FolderOfLength(size_t length);

// Makes the folder and those above it, with the wide calls.
bool MakeWideFolders(const std::wstring& path);

// Makes or replaces the file with the wide calls, as another program would.
bool WriteWideFile(const std::wstring& path, std::string_view content);

bool WideFileExists(const std::wstring& path);

// Stores a text in the registry with the wide calls, as another program could, whatever the code page holds.
bool WriteWideValue(HKEY key, const wchar_t* name, std::wstring_view text, DWORD type = REG_SZ);

// The file name of the short name that Windows gives the file, or nothing where it gives none.
std::optional<std::wstring> ShortFileNameOf(const std::wstring& path);

// Makes a file in `folder`, with the wide calls, whose long name begins with `stem` and ends with `extension` and whose
// short name is `shortName`, as a file made by another program can have the short name that editing a page's short
// name would give: Windows numbers short names in the order files are made, so "<stem> stary" made next gets it, and
// Wine hashes the long name, so "<stem><number>" does for some number. A file already there is left alone. The file's
// path, or nothing where neither did.
std::optional<std::wstring> MakeFileWithShortName(const std::wstring& folder, const std::wstring& shortName,
                                                  const std::wstring& stem, const std::wstring& extension,
                                                  std::string_view content);

using win::WideWindowText;

// Paths to type into a field for a file named `fileName` in TempPath, each with the start of the box that refuses it:
// one in a folder with a letter that the code page lacks, one whose name begins with a fullwidth letter, and a plain
// one in a missing folder, which `missingFolderRefusal` refuses. None is there, so none has a short name.
struct TypedPathCase {
    std::wstring path;
    std::string refusal;
};
std::vector<TypedPathCase> UnreachableTypedPaths(const std::string& fileName, const std::string& missingFolderRefusal);

}  // namespace test
