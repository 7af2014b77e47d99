/*
 * Reads a file's size and last write time without opening it, joining the 32-bit halves of each;
 * an empty path or failed query gives nothing.
 */
#include "platform/engine/files/FileStamp.h"

#include <windows.h>

std::optional<FileStamp> StampOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.empty() || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    const auto join = [](DWORD high, DWORD low) { return uint64_t{high} << 32 | low; };
    return FileStamp{join(data.nFileSizeHigh, data.nFileSizeLow),
                     join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime)};
}
