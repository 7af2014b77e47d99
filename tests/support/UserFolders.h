// Puts the user's temporary and application data folders elsewhere for a while: this process and every program that
// it starts find them there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win/Handles.h"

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

}  // namespace test
