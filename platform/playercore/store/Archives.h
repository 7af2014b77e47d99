// Archives over bytes in memory, for the libraries that read and write through one.
#pragma once

#include <optional>

#include "platform/classlib/files/Archive.h"
#include "platform/classlib/files/MemFile.h"
#include "platform/win/Bytes.h"

namespace core {

// Gives what `read` gives.
template <typename Read>
bool ReadArchive(win::ByteView bytes, Read read) {
    CMemFile file(bytes.data(), bytes.size());
    CArchive archive(&file, CArchive::load);
    return read(archive);
}

// Nothing when `write` gives false.
template <typename Write>
std::optional<win::Bytes> WriteArchive(Write write) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    if (!write(archive)) return std::nullopt;
    archive.Close();
    return file.Detach();
}

}  // namespace core
