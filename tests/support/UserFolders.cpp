/*
 * Redirects the user's folders through environment variables and the registry, with objects that
 * put the old settings back when they go. Beside them stand helpers that make files, folders and
 * registry values with the wide calls, so that names outside the code page survive.
 * MakeFileWithShortName builds on these helpers: it makes candidate files, asks the system for
 * their short names and deletes those that do not fit.
 */
#include "tests/support/UserFolders.h"

#include <windows.h>

#include <algorithm>

#include "platform/win/Text.h"
#include "tests/support/Sandbox.h"

namespace test {
namespace {

constexpr wchar_t kShellFoldersKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
constexpr wchar_t kApplicationDataValue[] = L"AppData";
// The longest path, and the longest environment value, that Windows hands over.
constexpr size_t kLongestWideText = 32768;

// On success the length leaves out the final null. For a buffer that is too small it is the size
// needed, which the second check turns away. An empty variable gives 0 and counts as not set.
std::optional<std::wstring> Variable(const wchar_t* name) {
    std::wstring value(kLongestWideText, L'\0');
    const DWORD length = ::GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    return length > 0 && length < value.size() ? std::optional(value.substr(0, length)) : std::nullopt;
}

// A null value removes the variable, which restores one that was not set before.
void SetVariable(const wchar_t* name, const std::optional<std::wstring>& value) {
    ::SetEnvironmentVariableW(name, value ? value->c_str() : nullptr);
}

void SetApplicationData(HKEY key, const std::wstring& folder) {
    WriteWideValue(key, kApplicationDataValue, folder, REG_EXPAND_SZ);
}

// Wine gives a long name the short name of its first four letters, a tilde and three letters of a hash of it all, each
// letter five bits of the hash.
constexpr size_t kWineHashStart = 5;
constexpr size_t kWineHashLetters = 3;
constexpr int kHashLetterBits = 5;
// 262144 numbers against the 32768 values that three letters of five bits can take, so about eight
// are to be expected for each hash.
constexpr int kMostNumbers = 1 << 18;

// `name` is a copy because folding changes it in place. It must not be empty, as its last
// character is always read.
std::wstring WineHashOf(std::wstring name, bool folded) {
    static constexpr char kHashLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    static_assert(std::size(kHashLetters) - 1 == 1 << kHashLetterBits);
    // Wine's own start and steps, so that the test can choose names whose short names meet another's.
    const auto step = [](unsigned short hash) { return static_cast<unsigned short>((hash << 3) ^ (hash >> 5)); };
    if (folded) ::CharLowerBuffW(name.data(), static_cast<DWORD>(name.size()));
    unsigned short hash = 0xBEEF;
    // Each character is mixed in together with the next one, shifted up by eight bits. The last
    // has no partner and follows by itself.
    for (size_t i = 0; i + 1 < name.size(); ++i) hash = step(hash) ^ name[i] ^ (name[i + 1] << 8);
    hash = step(hash) ^ name.back();
    std::wstring letters;
    // Highest bits first, and the top bit of the sixteen is left out. A hash of 0xBEEF would give
    // 15, 23, 15 and so "PXP".
    for (size_t letter = kWineHashLetters; letter-- > 0;) {
        letters +=
            static_cast<wchar_t>(kHashLetters[(hash >> (letter * kHashLetterBits)) & ((1 << kHashLetterBits) - 1)]);
    }
    return letters;
}

}  // namespace

ScopedTemporaryFolder::ScopedTemporaryFolder(const std::wstring& folder)
    : m_tmp(Variable(L"TMP")), m_temp(Variable(L"TEMP")) {
    // The old values were taken in the initialiser list, before these lines overwrite them.
    SetVariable(L"TMP", folder);
    SetVariable(L"TEMP", folder);
}

ScopedTemporaryFolder::~ScopedTemporaryFolder() {
    SetVariable(L"TMP", m_tmp);
    SetVariable(L"TEMP", m_temp);
}

ScopedApplicationData::ScopedApplicationData(const std::wstring& folder) {
    ::RegOpenKeyExW(HKEY_CURRENT_USER, kShellFoldersKey, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, m_key.Put());
    std::wstring old(MAX_PATH, L'\0');
    DWORD size = static_cast<DWORD>(old.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(m_key.Get(), kApplicationDataValue, nullptr, nullptr, reinterpret_cast<BYTE*>(old.data()),
                           &size) == ERROR_SUCCESS) {
        // Through c_str, so that the text ends at its null and not at the end of the larger
        // buffer.
        m_old = old.c_str();
    }
    SetApplicationData(m_key.Get(), folder);
}

ScopedApplicationData::~ScopedApplicationData() {
    // Where there was no value before, the one set here is deleted again and not left empty.
    if (m_old)
        SetApplicationData(m_key.Get(), *m_old);
    else
        ::RegDeleteValueW(m_key.Get(), kApplicationDataValue);
}

std::wstring WideTempPath(const std::wstring& name) {
    return win::ToWide(TempPath()) + name;
}

std::optional<std::wstring> ShortFileNameOf(const std::wstring& path) {
    std::wstring shortPath(kLongestWideText, L'\0');
    const DWORD length = ::GetShortPathNameW(path.c_str(), shortPath.data(), static_cast<DWORD>(shortPath.size()));
    // Zero means failure, as for a file that does not exist, so the file has to be made before its
    // short name can be asked for.
    if (length == 0 || length >= shortPath.size()) return std::nullopt;
    shortPath.resize(length);
    return shortPath.substr(shortPath.find_last_of(L'\\') + 1);
}

std::optional<std::wstring> MakeFileWithShortName(const std::wstring& folder, const std::wstring& shortName,
                                                  const std::wstring& stem, const std::wstring& extension,
                                                  std::string_view content) {
    const std::wstring start = folder.ends_with(L'\\') ? folder + stem : folder + L"\\" + stem;
    const auto made = [&](const std::wstring& path) {
        // A file already there is another's, and stays as it is.
        if (WideFileExists(path)) return false;
        const std::optional<std::wstring> present = WriteWideFile(path, content) ? ShortFileNameOf(path) : std::nullopt;
        // Compared without regard to case. On a mismatch the file made just above is deleted, so
        // failed tries leave nothing behind.
        if (present && ::CompareStringOrdinal(present->c_str(), -1, shortName.c_str(), -1, TRUE) == CSTR_EQUAL)
            return true;
        ::DeleteFileW(path.c_str());
        return false;
    };
    if (made(start + L" stary" + extension)) return start + L" stary" + extension;
    // Making a file for every number would take minutes, so the numbers whose hash gives that short name come first.
    const std::wstring_view hash = std::wstring_view(shortName).substr(kWineHashStart, kWineHashLetters);
    // The hash may be taken over the name in lower case or as it stands, so both are tried.
    for (const bool folded : {true, false}) {
        for (int number = 0; number < kMostNumbers; ++number) {
            const std::wstring path = start + std::to_wstring(number) + extension;
            // The hash covers the file name with its extension but without the folder. It is
            // compared first because it costs no file access, and `made` then confirms the match
            // with the system itself.
            if (WineHashOf(path.substr(path.find_last_of(L'\\') + 1), folded) == hash && made(path)) return path;
        }
    }
    return std::nullopt;
}

std::vector<TypedPathCase> UnreachableTypedPaths(const std::string& fileName, const std::string& missingFolderRefusal) {
    const std::wstring name = win::ToWide(fileName);
    constexpr wchar_t kFullwidthOffset = L'\uFF01' - L'!';
    // The fullwidth forms follow the order of ASCII from "!" on, so one offset serves them all:
    // "a" (U+0061) becomes U+FF41. The first character of `fileName` must therefore be a visible
    // ASCII one.
    const std::wstring fullwidth = static_cast<wchar_t>(name[0] + kFullwidthOffset) + name.substr(1);
    const std::string refused = "Varo cannot use the file ";
    // The first two refusals show "?" where the code page lacks the letter, and the rest of the
    // name as it was typed.
    return {
        {WideTempPath(kForeignName + (L"\\" + name)), refused + TempPath("?ukasz\\" + fileName + ": ")},
        {WideTempPath(fullwidth), refused + TempPath("?" + fileName.substr(1) + ": ")},
        {WideTempPath(L"missing\\" + name), missingFolderRefusal},
    };
}

std::wstring FolderOfLength(size_t length) {
    std::wstring path = WideTempPath(L"LONG");
    // Each name takes a backslash and a letter at least, so that one character alone must not be left for the last.
    for (size_t left = length - path.size() - 1; left > 0;) {
        // From C:\Tests\1\LONG, 15 characters, a length of 40 leaves 24: names of 8, 8 and 5
        // letters with their backslashes take 9, 9 and 6. With 10 left the name gets 7 letters and
        // not 8, which leaves 2 for the last.
        const size_t name = left <= 9 ? left - 1 : std::min<size_t>(8, left - 3);
        path += L"\\" + std::wstring(name, L'A');
        left -= name + 1;
    }
    return path;
}

bool MakeWideFolders(const std::wstring& path) {
    // The search starts behind "C:\". Results on the way are ignored, since the upper folders
    // often exist already, and the last call decides.
    for (size_t end = path.find(L'\\', 3); end != std::wstring::npos; end = path.find(L'\\', end + 1)) {
        ::CreateDirectoryW(path.substr(0, end).c_str(), nullptr);
    }
    return ::CreateDirectoryW(path.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS;
}

bool WriteWideFile(const std::wstring& path, std::string_view content) {
    const win::UniqueHandle file = win::OwnFile(
        ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    // A write that stores only part of the content counts as failed.
    return file && ::WriteFile(file.Get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
           written == content.size();
}

bool WideFileExists(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WriteWideValue(HKEY key, const wchar_t* name, std::wstring_view text, DWORD type) {
    // A string_view need not end in a null, and the registry's text should. The copy supplies it,
    // and the size below counts it in bytes: "abc" is stored as 8.
    const std::wstring terminated(text);
    return ::RegSetValueExW(key, name, 0, type, reinterpret_cast<const BYTE*>(terminated.c_str()),
                            static_cast<DWORD>((terminated.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

}  // namespace test
