#include "platform/olefiles/OleFiles.h"

#include <ole2.h>

#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Text.h"

namespace {

constexpr wchar_t kContentsStream[] = L"Contents";
constexpr DWORD kCreateMode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

bool WriteCompoundFile(const std::string& path, win::ByteView contents) {
    win::ComPtr<IStorage> storage;
    win::ComPtr<IStream> stream;
    if (FAILED(StgCreateDocfile(win::ToWide(path).c_str(), kCreateMode, 0, storage.Put())) ||
        FAILED(storage->CreateStream(kContentsStream, kCreateMode, 0, 0, stream.Put())))
        return false;

    ULONG written = 0;
    if (!contents.empty()) stream->Write(contents.data(), static_cast<ULONG>(contents.size()), &written);
    return written == contents.size() && SUCCEEDED(storage->Commit(STGC_DEFAULT));
}

}  // namespace

BOOL VROLEConvertObjFileToStorage(const char* sourcePath, const char* targetPath) {
    if (!sourcePath || !targetPath) return FALSE;
    const std::optional<win::Bytes> contents = win::ReadWholeFile(sourcePath);
    return contents && win::ReplaceFileWith(
                           targetPath, [&](const std::string& path) { return WriteCompoundFile(path, *contents); });
}
