#include "platform/win/Paths.h"

#include <shlobj.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include "platform/win/Files.h"
#include "platform/win/Text.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace win {
namespace {

constexpr size_t kLongestPath = 32768;

// A user's folder, and the longest path of it that leaves room for what Varo keeps there.
struct UserFolder {
    const char* what;
    size_t longest;
};
// Varo's own folder, which holds LOCAL, must fit in the application data folder with the files that LOCAL needs. The
// narrow calls make a folder only when its path leaves room for an 8.3 file name, and those are longer.
constexpr UserFolder kApplicationData{"the application data folder",
                                      MAX_PATH - 1 - (std::size(kVaroFolder) - 1) - kLongestUserDataFileName};
constexpr UserFolder kTemporary{"the temporary folder", kLongestCacheFolder - (std::size(kVaroFolder) - 1)};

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

// The system takes a file name for a device by what comes before its first dot or colon, blanks aside. A port may be
// numbered with a superscript digit too.
bool IsDeviceName(std::string_view name) {
    std::wstring base = ToWide(Trim(name.substr(0, name.find_first_of(".:"))));
    ::CharUpperBuffW(base.data(), static_cast<DWORD>(base.size()));
    constexpr std::wstring_view kPortNumbers = L"0123456789\u00B9\u00B2\u00B3";
    const bool isPort = base.size() == 4 && (base.starts_with(L"COM") || base.starts_with(L"LPT")) &&
                        kPortNumbers.find(base[3]) != std::wstring_view::npos;
    return isPort || base == L"CON" || base == L"PRN" || base == L"AUX" || base == L"NUL" || base == L"CONIN$" ||
           base == L"CONOUT$";
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

std::wstring ShortFormOf(std::wstring_view path) {
    std::wstring shortForm(kLongestPath, L'\0');
    const std::wstring terminated(path);
    const DWORD length =
        ::GetShortPathNameW(terminated.c_str(), shortForm.data(), static_cast<DWORD>(shortForm.size()));
    return length < shortForm.size() ? shortForm.substr(0, length) : std::wstring();
}

// The narrow forms of the path that reach it, the long one first.
template <typename Accept>
std::optional<std::string> FirstNarrowForm(std::wstring_view wide, Accept accept) {
    if (wide.empty()) return std::nullopt;
    if (std::optional<std::string> narrow = NameFromWide(wide); narrow && accept(*narrow)) return narrow;
    const std::wstring shortForm = ShortFormOf(wide);
    if (shortForm.empty()) return std::nullopt;
    if (std::optional<std::string> narrow = NameFromWide(shortForm); narrow && accept(*narrow)) return narrow;
    return std::nullopt;
}

constexpr std::wstring_view kShareSpace = L"UNC\\";

// \\?\C:\x and \\.\C:\x name the folder C:\x, and \\?\UNC\server\share names \\server\share.
std::wstring PlainForm(std::wstring_view folder) {
    for (const std::wstring_view deviceSpace : {L"\\\\?\\", L"\\\\.\\"}) {
        if (!folder.starts_with(deviceSpace)) continue;
        const std::wstring_view rest = folder.substr(deviceSpace.size());
        const bool isShare =
            rest.size() >= kShareSpace.size() && ::_wcsnicmp(rest.data(), kShareSpace.data(), kShareSpace.size()) == 0;
        // The share keeps the backslash that ends its space, and gains another in front.
        return isShare ? L"\\" + std::wstring(rest.substr(kShareSpace.size() - 1)) : std::wstring(rest);
    }
    return std::wstring(folder);
}

std::wstring WideFullPath(const std::wstring& path) {
    std::wstring full(kLongestPath, L'\0');
    const DWORD length = ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    return length < full.size() ? full.substr(0, length) : std::wstring();
}

std::wstring LongForm(const std::wstring& path) {
    std::wstring longForm(kLongestPath, L'\0');
    const DWORD length = ::GetLongPathNameW(path.c_str(), longForm.data(), static_cast<DWORD>(longForm.size()));
    return length > 0 && length < longForm.size() ? longForm.substr(0, length) : path;
}

// Both in full. A short name and a long one name the same folder, in any case, with or without a final backslash.
bool IsSameFolder(const std::wstring& a, const std::wstring& b) {
    if (a.empty() || b.empty()) return false;
    std::wstring longA = LongForm(a), longB = LongForm(b);
    for (std::wstring* path : {&longA, &longB}) {
        if (!path->ends_with(L'\\')) path->push_back(L'\\');
    }
    return ::CompareStringOrdinal(longA.data(), static_cast<int>(longA.size()), longB.data(),
                                  static_cast<int>(longB.size()), TRUE) == CSTR_EQUAL;
}

// Why the folder is no place for Varo's files, or null. A relative path would depend on the current folder, which
// changes with every page. The system takes a path in its device space as it stands, so its plain form serves only
// where the system reads that alike.
const char* MisplacedFolderReason(const std::wstring& folder) {
    const std::wstring plain = PlainForm(folder);
    const std::string shown = DisplayedText(plain);
    if (NamesDevice(shown)) return "it names a device";
    if (!IsFullPath(shown)) return "it is no full path on a drive or a share";
    if (plain != folder && WideFullPath(plain) != plain)
        return "outside the system's device space its path names another folder";
    return nullptr;
}

// The folder's own path when the narrow calls can open it, or else its short form; empty when neither will do. A
// volume that keeps no short names has none, and the code page's look-alike letters would name another folder.
std::string NarrowFolder(const UserFolder& kind, const std::wstring& folder) {
    if (folder.empty() || MisplacedFolderReason(folder)) return {};
    const std::optional<std::string> narrow = FirstNarrowForm(
        PlainForm(folder), [&](const std::string& form) { return JoinPath(form, "").size() <= kind.longest; });
    return narrow ? JoinPath(*narrow, "") : std::string();
}

constexpr char kLettersTheCodePageLacks[] =
    "its path has letters that the system's code page for non-Unicode programs lacks, and Windows keeps no short "
    "name for it without them";

std::string UnusableFolderText(const UserFolder& kind, const std::wstring& folder) {
    if (folder.empty()) return Format("Varo cannot use %s: Windows gives none for this user.", kind.what);
    const char* misplaced = MisplacedFolderReason(folder);
    const std::string reason =
        misplaced ? misplaced
        : NameFromWide(PlainForm(folder))
            ? Format("its path is longer than %zu characters, and Windows keeps no shorter name for it", kind.longest)
            : kLettersTheCodePageLacks;
    return Format("Varo cannot use %s %s: %s.", kind.what, DisplayedText(folder).c_str(), reason.c_str());
}

std::string ProblemOf(const UserFolder& kind, const std::wstring& folder) {
    return NarrowFolder(kind, folder).empty() ? UnusableFolderText(kind, folder) : std::string();
}

std::wstring WideModulePath(HMODULE module) {
    std::wstring path(kLongestPath, L'\0');
    path.resize(::GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

std::wstring WideProgramFolder() {
    const std::wstring program = WideModulePath(nullptr);
    const size_t separator = program.rfind(L'\\');
    return separator == std::wstring::npos ? std::wstring() : program.substr(0, separator + 1);
}

std::wstring WideTemporaryFolder() {
    std::wstring folder(kLongestPath, L'\0');
    DWORD length = ::GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
    // The system gives no temporary path longer than MAX_PATH; it would have taken the first of these.
    for (const wchar_t* variable : {L"TMP", L"TEMP"}) {
        if (length == 0) length = ::GetEnvironmentVariableW(variable, folder.data(), static_cast<DWORD>(folder.size()));
    }
    return length < folder.size() ? folder.substr(0, length) : std::wstring();
}

// Empty where the system gives none. What it leaves in the text when it fails may be a relative path.
std::wstring WideApplicationDataFolder() {
    wchar_t folder[MAX_PATH] = {};
    const HRESULT result =
        ::SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder);
    return SUCCEEDED(result) ? folder : std::wstring();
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
    const std::wstring wide = ToWide(path);
    std::wstring full(::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0 || length >= full.size()) return path;
    full.resize(length);
    return NarrowTargetName(full).value_or(path);
}

bool IsFullPath(std::string_view path) {
    const bool onDrive =
        path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' && IsSeparator(path[2]);
    return onDrive || (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]));
}

namespace {

bool NamesDeviceAsWritten(std::string_view path) {
    // No second byte of a double-byte character is as low as a slash.
    std::string text(path);
    std::ranges::replace(text, '/', '\\');
    for (const std::string_view deviceSpace : {"\\\\.\\", "\\\\?\\", "\\??\\"}) {
        if (text.starts_with(deviceSpace)) return true;
    }
    // Another computer's pipes and mail slots look like the shares "pipe" and "mailslot".
    if (text.starts_with("\\\\")) {
        const size_t share = text.find('\\', 2);
        const std::string_view shareName =
            share == std::string::npos ? std::string_view() : std::string_view(text).substr(share + 1);
        const std::string_view first = shareName.substr(0, shareName.find('\\'));
        if (EqualsNoCase(first, "pipe") || EqualsNoCase(first, "mailslot")) return true;
    }
    return IsDeviceName(FileNameOf(text));
}

}  // namespace

bool NamesDevice(std::string_view path) {
    if (NamesDeviceAsWritten(path)) return true;
    // "C:\x\NUL\." names no device, but its full path does: the system drops the final ".", and Varo and the database
    // open a name by its full path.
    const std::wstring wide = ToWide(std::string(path));
    std::wstring full(::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    return length > 0 && length < full.size() && NamesDeviceAsWritten(DisplayedText({full.data(), length}));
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

std::optional<std::string> NarrowName(std::wstring_view wide) {
    return FirstNarrowForm(wide, [](const std::string&) { return true; });
}

std::optional<std::string> NarrowTargetName(std::wstring_view wide) {
    if (wide.empty()) return std::nullopt;
    if (std::optional<std::string> narrow = NameFromWide(wide)) return narrow;
    // A file saved by its short name may be made anew under that name, and lose its own.
    const size_t nameStart = wide.find_last_of(L"\\/") + 1;
    const std::optional<std::string> name =
        nameStart == 0 || nameStart == wide.size() ? std::nullopt : NameFromWide(wide.substr(nameStart));
    const std::optional<std::string> folder = name ? NarrowName(wide.substr(0, nameStart)) : std::nullopt;
    return folder ? std::optional(JoinPath(*folder, *name)) : NarrowName(wide);
}

std::optional<std::string> NameAfter(const std::string& path,
                                     const std::function<std::wstring(const std::wstring&)>& rename,
                                     std::string& refusal) {
    const std::wstring full = WideFullPath(ToWide(path));
    return ReachablePath(rename(full.empty() ? ToWide(path) : LongForm(full)), "the file", refusal);
}

std::wstring WithExtension(std::wstring_view path, std::wstring_view extension) {
    const size_t separator = path.find_last_of(L"\\/");
    const size_t nameStart = separator != std::wstring_view::npos  ? separator + 1
                             : path.size() >= 2 && path[1] == L':' ? 2
                                                                   : 0;
    const size_t dot = path.rfind(L'.');
    const size_t extensionStart = dot != std::wstring_view::npos && dot >= nameStart ? dot : path.size();
    return std::wstring(path.substr(0, extensionStart)).append(extension);
}

std::optional<std::string> ReachablePath(std::wstring_view wide, const char* what, std::string& refusal) {
    const std::optional<std::string> path = NarrowTargetName(wide);
    if (path && !NamesDevice(*path)) return path;
    refusal = path ? DeviceNameText(what, wide) : UnreachableNameText(what, wide);
    return std::nullopt;
}

std::optional<std::string> TypedPath(HWND field, const char* what, std::string& refusal) {
    const std::wstring typed = WideWindowText(field);
    return typed.empty() ? std::string() : ReachablePath(typed, what, refusal);
}

std::optional<std::string> TypedName(HWND field, const char* what, std::string& refusal) {
    const std::wstring typed = WideWindowText(field);
    std::optional<std::string> name = NameFromWide(typed);
    if (!name) {
        refusal = Format(
            "Varo cannot use %s %s: it has letters that the system's code page for non-Unicode programs "
            "lacks.",
            what, DisplayedText(typed).c_str());
    }
    return name;
}

std::string UnreachableNameText(const char* what, std::wstring_view wide) {
    return Format("Varo cannot use %s %s: %s.", what, DisplayedText(wide).c_str(), kLettersTheCodePageLacks);
}

std::string DeviceNameText(const char* what, std::wstring_view wide) {
    return Format("Varo cannot use %s %s: it names a device, not a file.", what, DisplayedText(wide).c_str());
}

std::string DisplayedText(std::wstring_view wide) {
    std::string shown(wide.size() * 2 + 1, '\0');
    const DWORD flags = ::GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    shown.resize(::WideCharToMultiByte(CP_ACP, flags, wide.data(), static_cast<int>(wide.size()), shown.data(),
                                       static_cast<int>(shown.size()), nullptr, nullptr));
    return shown;
}

std::string DisplayedUtf8(std::string_view utf8) {
    if (std::optional<std::string> exact = NameFromUtf8(utf8)) return std::move(*exact);
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size));
    return DisplayedText(wide);
}

HINSTANCE ThisModule() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::string ModulePath(HMODULE module) {
    return NarrowName(WideModulePath(module)).value_or("");
}

std::wstring CommandLineText() {
    // The program's name ends at the next quote when it starts with one, else at the first blank or tab.
    std::wstring_view text = ::GetCommandLineW();
    const bool quoted = text.starts_with(L'"');
    const size_t end = quoted ? text.find(L'"', 1) : text.find_first_of(L" \t");
    text.remove_prefix(end == std::wstring_view::npos ? text.size() : end + (quoted ? 1 : 0));
    const size_t start = text.find_first_not_of(L" \t");
    return std::wstring(start == std::wstring_view::npos ? std::wstring_view() : text.substr(start));
}

std::string ProgramFolder() {
    const std::optional<std::string> folder = NarrowName(WideProgramFolder());
    return folder ? JoinPath(*folder, "") : std::string();
}

std::string ProgramFolderProblem() {
    return ProgramFolder().empty() ? UnreachableNameText("its own folder", WideProgramFolder()) : std::string();
}

std::string TemporaryFolder() {
    return NarrowFolder(kTemporary, WideTemporaryFolder());
}

std::string UserDataFolder() {
    const std::string applicationData = NarrowFolder(kApplicationData, WideApplicationDataFolder());
    return applicationData.empty() ? applicationData : applicationData + kVaroFolder;
}

std::string TemporaryFolderProblem() {
    return ProblemOf(kTemporary, WideTemporaryFolder());
}

std::string UsableCacheFolder(const std::string& stored) {
    // A relative path would name a folder in whatever folder is current, which changes with every page.
    if (!IsFullPath(stored)) return {};
    const std::string full = JoinPath(FullPath(stored), "");
    if (NamesDevice(full) || full.size() > kLongestCacheFolder || !IsFolder(full)) return {};
    // The temporary folder as Windows gives it, for other programs' files lie there even where Varo cannot use it.
    return IsSameFolder(ToWide(full), WideFullPath(PlainForm(WideTemporaryFolder()))) ? std::string() : full;
}

std::string UserDataFolderProblem() {
    return ProblemOf(kApplicationData, WideApplicationDataFolder());
}

HMODULE LoadProgramLibrary(std::string_view fileName) {
    // Without the folder, the bare name would be looked for wherever the system looks for libraries.
    const std::string folder = ProgramFolder();
    return folder.empty() ? nullptr : ::LoadLibraryA(JoinPath(folder, fileName).c_str());
}

std::string ProgramLibraryProblem(std::string_view fileName) {
    if (ProgramFolder().empty()) return ProgramFolderProblem();
    return Format("Varo cannot start: the library %.*s in its folder %s is missing or cannot be loaded.",
                  static_cast<int>(fileName.size()), fileName.data(), DisplayedText(WideProgramFolder()).c_str());
}

}  // namespace win
