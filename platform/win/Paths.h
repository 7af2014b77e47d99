// File paths: taking them apart, putting them together, and making outside names safe for them.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace win {

// For "C:\a.b\page.sdt": "C:\a.b\", "page.sdt", "page" and ".sdt". Only a dot in the file name starts an extension.
std::string FolderOf(std::string_view path);
std::string FileNameOf(std::string_view path);
std::string BaseNameOf(std::string_view path);
std::string ExtensionOf(std::string_view path);

// `extension` includes its dot; an empty one removes the present extension.
std::string WithExtension(std::string_view path, std::string_view extension);

// Puts a backslash between the two unless the folder is empty or ends in one.
std::string JoinPath(std::string_view folder, std::string_view name);

// The full path by which the narrow calls reach the file, wherever the current folder is (see NarrowTargetName). The
// path itself where there is none: it still reaches that file from the current folder.
std::string FullPath(const std::string& path);

// A drive and the folders from its root, or a share: a path that means the same from any current folder.
bool IsFullPath(std::string_view path);

// Whether the path opens a device instead of a file: a reserved name such as CON, NUL or COM1 in any folder and with
// any extension, a path in the system's device space (\\.\, \\?\), or another computer's pipes; so also where only
// its full path does, as that of "C:\x\NUL\." is C:\x\NUL.
bool NamesDevice(std::string_view path);

// Turns a name from a database, a drop or a manifest into the name of a file that lies directly in the folder it is
// joined to. Separators, forbidden characters and a trailing dot or blank become '_', a device name gets '_' in front,
// and so does nothing at all. A name that is safe already stays as it is.
std::string SafeFileName(std::string_view name);

// Whether the system would run or load a file of this name as a program or library.
bool IsProgramFileName(std::string_view name);

// The narrow path by which the narrow calls reach the file or folder that Windows named in `wide`: the path itself
// where the code page holds every letter of it, else its short form. Nothing where neither will do, for the code
// page's look-alike letters would name another file, another folder or a device.
std::optional<std::string> NarrowName(std::wstring_view wide);

// The same for a file that may not be there yet, as the target of a save: where the code page holds its own name, its
// folder by NarrowName and that name exactly, else its short form.
std::optional<std::string> NarrowTargetName(std::wstring_view wide);

// The narrow path of a file named after another one, as a page's content table, palette and backup are named after the
// page: `rename` is given the other file's full path by its long name, wide, and gives the new file's path, which is
// then taken as ReachablePath takes it, naming it as "the file" in `refusal`. An edited short name could be the short
// name of an unrelated file.
std::optional<std::string> NameAfter(const std::string& path,
                                     const std::function<std::wstring(const std::wstring&)>& rename,
                                     std::string& refusal);

// For such a rename: `extension`, with its dot, in place of the present one, or added where there is none.
std::wstring WithExtension(std::wstring_view path, std::wstring_view extension);

// The narrow path that reaches what `wide` names, by the rule of NarrowTargetName. Nothing where there is none, or
// where it would open a device, and `refusal` then says why, naming it as `what`.
std::optional<std::string> ReachablePath(std::wstring_view wide, const char* what, std::string& refusal);

// A path that the user typed into a field, which the system hands over wide: the narrow path that reaches what it
// names, by the rule of NarrowTargetName, and empty for an empty field. Nothing where there is none, or where it would
// open a device, and `refusal` then says why, naming it as `what`.
std::optional<std::string> TypedPath(HWND field, const char* what, std::string& refusal);

// A name that the user typed into a field, which the system hands over wide: the name in the code page where that holds
// every letter of it. Nothing otherwise, for its look-alike would be another name, and `refusal` then says why, naming
// it as `what`: "Varo cannot use the name ?ukasz: it has letters ...".
std::optional<std::string> TypedName(HWND field, const char* what, std::string& refusal);

// For a box that refuses such a name: "Varo cannot use the file C:\?ukasz.bmp: its path has letters ...". `what` is
// "the file", "the folder" and the like. Letters that the code page lacks show as question marks.
std::string UnreachableNameText(const char* what, std::wstring_view wide);

// For a box that refuses a name that the narrow calls would take for a device: "Varo cannot use the file C:\NUL.bmp: it
// names a device, not a file."
std::string DeviceNameText(const char* what, std::wstring_view wide);

// The text as the user recognises it in a box, with a question mark for each letter that the code page lacks.
std::string DisplayedText(std::wstring_view wide);
// The same for UTF-8 that another machine stored: the text itself where the code page holds every letter of it, never a
// look-alike. Invalid UTF-8 shows a question mark in each bad place.
std::string DisplayedUtf8(std::string_view utf8);

// The program or library whose code makes this call.
HINSTANCE ThisModule();

// The narrow path that reaches the module's file, as NarrowName gives it; empty where there is none.
std::string ModulePath(HMODULE module);

// The command line after the program's name, as Windows holds it. WinMain's narrow copy has look-alikes in place of the
// letters that the code page lacks.
std::wstring CommandLineText();

// Varo's folder in the user's application data, and the player's cache in the temporary folder.
inline constexpr char kVaroFolder[] = "Varo\\";
// The longest name of a file in Varo's folder in the application data: LOCAL's database while it is being made,
// "Local.vdb.<thread id>.new", and the journal beside it, which adds "-journal".
inline constexpr size_t kLongestUserDataFileName =
    (std::size("Local.vdb") - 1) + (std::size(".4294967295.new") - 1) + (std::size("-journal") - 1);
// The cache's folder of the pages that play, each named after its scene.
inline constexpr char kPlayFolder[] = "Play\\";
// The longest name of an application or a scene, which the cache also gives to its files.
inline constexpr size_t kLongestOwnerName = 27;
// The longest object id: a database's 32 hexadecimal digits, a colon and a number of up to 19 digits. The cache names
// the files in which it shows and edits the images of objects after their ids.
inline constexpr size_t kLongestObjectId = 32 + 1 + 19;
// The longest name that the cache gives a file, with the folder in the cache where it lies: a picture that shows an
// object's image, "<id>.bound.bmp", is longer than a page that plays, "Play\<scene>.sdt".
inline constexpr size_t kLongestCacheFileName =
    std::max(kLongestObjectId + (std::size(".bound.bmp") - 1),
             (std::size(kPlayFolder) - 1) + kLongestOwnerName + (std::size(".sdt") - 1));
// The longest path of a cache folder, with its final backslash, that leaves room for every file that the cache names.
inline constexpr size_t kLongestCacheFolder = MAX_PATH - 1 - kLongestCacheFileName;

// These end in a backslash. UserDataFolder is Varo's folder in the user's application data; it may not exist yet.
// ProgramFolder is the folder of the program's file by the rule of NarrowName, empty where the narrow calls cannot
// reach it, and its Problem then names it.
std::string ProgramFolder();
std::string ProgramFolderProblem();
// Paths that the narrow calls can open, with room for a folder kVaroFolder in them and, in the temporary folder, for
// the cache's pages: the user's own folder, by its short name where its long one holds letters that the code page lacks
// or is too long, and in its plain form where it is given in the system's device space (\\?\C:\...). Empty where the
// folder has no such path, or is no full path or a device, and the Problem then says why, naming the folder; Varo takes
// no other in its place.
std::string TemporaryFolder();
std::string UserDataFolder();
std::string TemporaryFolderProblem();
std::string UserDataFolderProblem();

// A cache folder that a run stored, in full and with a final backslash, where it can serve still: a folder named by a
// full path that is no device, with room for the cache's pages, and not the temporary folder itself, where other
// programs' files lie that cleaning the cache would delete by their names. Empty where it cannot.
std::string UsableCacheFolder(const std::string& stored);

// Loads a library from the program's folder and from nowhere else; null when it is not there, or when the program's
// folder cannot be reached. The Problem says which, for a start that cannot go on without the library.
HMODULE LoadProgramLibrary(std::string_view fileName);
std::string ProgramLibraryProblem(std::string_view fileName);

// An export of `module` as a pointer to `Function`; null without the module or the export.
template <typename Function>
Function* FindExport(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(::GetProcAddress(module, name))) : nullptr;
}

}  // namespace win
