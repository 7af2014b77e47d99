/*
 * Reads, writes, lists and removes files and folders, and reports failure by its results instead
 * of exceptions. Whole-file writes go through ReplaceFileWith, which has a temporary file filled
 * beside the target and then moves it into place, so a failed write leaves the old content.
 * Listing and removing both rely on Entries, which searches with wide names and gives back narrow
 * ones.
 */
#include "platform/win/Files.h"

#include <algorithm>
#include <optional>

#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace win {
namespace {

struct Entry {
    std::string name;
    DWORD attributes;
};

// The entries of the folder, each by the narrow name that reaches it. One that has none is left out: the code page's
// look-alike letters would name another file, a folder elsewhere or a device.
std::vector<Entry> Entries(const std::string& folder, std::string_view pattern) {
    std::vector<Entry> entries;
    const std::wstring wideFolder = ToWide(JoinPath(folder, ""));
    WIN32_FIND_DATAW entry;
    const HANDLE first = ::FindFirstFileW((wideFolder + ToWide(pattern)).c_str(), &entry);
    // A folder that cannot be searched and a pattern without matches both give an empty list.
    if (first == INVALID_HANDLE_VALUE) return entries;
    const Unique<HANDLE, ::FindClose> search(first);
    do {
        const std::wstring_view name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::optional<std::string> path = NarrowName(wideFolder + entry.cFileName);
        if (path && !NamesDevice(*path)) entries.push_back({FileNameOf(*path), entry.dwFileAttributes});
    } while (::FindNextFileW(search.Get(), &entry));
    return entries;
}

// True only when all bytes have been written and flushed. Flushing comes before the move in
// ReplaceFileWith, so that the new name does not reach the disk ahead of the content. The handle
// shares nothing and has to be closed by then, which happens on return.
bool WriteAndFlush(const std::string& path, ByteView bytes) {
    const UniqueHandle file =
        OwnFile(::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size() && ::FlushFileBuffers(file.Get());
}

}  // namespace

bool IsFile(const std::string& path) {
    // The system reports a device as an ordinary file, and opening it would read the device or wait on it.
    if (NamesDevice(path)) return false;
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFileAtFullPath(const std::string& path) {
    return IsFullPath(path) && IsFile(path);
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    // The value for failure has all bits set, the one for a folder included, so without the first
    // test a missing path would count as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<Bytes> ReadWholeFile(const std::string& path, uint64_t largest) {
    // Lets the file be opened while another program has it open for writing, as long as that
    // program shares it for reading.
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const UniqueHandle file =
        OwnFile(::CreateFileA(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    LARGE_INTEGER size;
    if (!file || !::GetFileSizeEx(file.Get(), &size)) return std::nullopt;
    // The first limit keeps the size within LowPart, which alone is used below; the second is the
    // caller's own.
    if (size.QuadPart > MAXLONG || static_cast<uint64_t>(size.QuadPart) > largest) {
        ::SetLastError(ERROR_FILE_TOO_LARGE);
        return std::nullopt;
    }
    Bytes bytes(size.LowPart);
    DWORD read = 0;
    if (!::ReadFile(file.Get(), bytes.data(), size.LowPart, &read, nullptr)) return std::nullopt;
    // The file may have shrunk since its size was taken, so only what was read is kept. An empty
    // file gives empty bytes, which is not the same as nothing.
    bytes.resize(read);
    return bytes;
}

bool WriteWholeFile(const std::string& path, ByteView bytes) {
    return ReplaceFileWith(path, [&](const std::string& temporary) { return WriteAndFlush(temporary, bytes); });
}

bool WriteWholeFile(const std::string& path, std::string_view text) {
    return WriteWholeFile(path, AsBytes(text));
}

// The content goes through memory, so the target is replaced as a whole, but does not take over
// the source's attributes or times.
bool CopyWholeFile(const std::string& source, const std::string& target) {
    const std::optional<Bytes> bytes = ReadWholeFile(source);
    return bytes && WriteWholeFile(target, *bytes);
}

bool ReplaceFileWith(const std::string& path, const std::function<bool(const std::string&)>& write) {
    static LONG count = 0;
    // The thread number differs between threads running at the same time, in other processes too,
    // and the counter tells calls within this process apart. The file lies in the target's own
    // folder because the move is not allowed to copy to another volume.
    const std::string temporary =
        FolderOf(path) + Format("~%lx-%lx.tmp", ::GetCurrentThreadId(), ::InterlockedIncrement(&count));
    const ScopeExit removeLeftover([&] {
        // This also runs after success, when the temporary file has been moved and deleting it
        // fails. Keeping the error code lets the caller see that of the write or the move.
        const DWORD error = ::GetLastError();
        ::DeleteFileA(temporary.c_str());
        ::SetLastError(error);
    });
    return write(temporary) &&
           ::MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool MakeFolders(const std::string& folder) {
    // An empty path gives false, and a folder that exists gives true.
    if (folder.empty() || IsFolder(folder)) return !folder.empty();
    const std::string parent = FolderOf(std::string_view(folder).substr(0, folder.size() - 1));
    if (!parent.empty()) MakeFolders(parent);
    // A failure to make the parent shows here, as the folder cannot be created without it. The
    // second test accepts a folder that somebody else made in the meantime.
    return ::CreateDirectoryA(folder.c_str(), nullptr) || IsFolder(folder);
}

// A folder that is not there counts as removed. Failures inside are not reported one by one:
// whatever remains, an entry that Entries leaves out included, makes the last call fail, because
// the folder is not empty.
bool RemoveFolder(const std::string& folder) {
    if (!IsFolder(folder)) return true;
    // Entries has closed its search before the loop starts; an open one could keep the folder from
    // going away.
    for (const Entry& entry : Entries(folder, "*")) {
        const std::string path = JoinPath(folder, entry.name);
        // A read-only file cannot be deleted, so its attributes are reset first.
        if (!(entry.attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileA(path.c_str());
        } else if (entry.attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            ::RemoveDirectoryA(path.c_str());  // The link goes; what it leads to is somebody else's.
        } else {
            RemoveFolder(path);
        }
    }
    return ::RemoveDirectoryA(folder.c_str());
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> names;
    for (const Entry& entry : Entries(folder, pattern)) {
        if (!(entry.attributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(entry.name);
    }
    // The system's order depends on the file system. This one goes by character codes, so "B"
    // comes before "a".
    std::ranges::sort(names);
    return names;
}

}  // namespace win
