/*
 * Decodes an image of the database into a .bmp file in the cache and gives its path. The storage
 * option, the presence of the file and two sets of paths already written decide whether an
 * existing file is reused. One set lasts as long as the process, the other as long as the
 * outermost OneWritePerPicture. The sets are plain globals without a lock.
 */
#include "platform/playercore/binding/BoundPictures.h"

#include <set>

#include "platform/database/Database.h"
#include "platform/pictures/AnyPicDecoder.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/store/FileObjects.h"
#include "platform/win/Bytes.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace core {
namespace {

// The object id with a plain ".bmp" is the file in which an outside program edits the image.
constexpr char kBoundPictureEnding[] = ".bound.bmp";
static_assert(win::kLongestObjectId + (std::size(kBoundPictureEnding) - 1) <= win::kLongestCacheFileName,
              "the temporary folder must leave room for a picture named after the longest object id");
constexpr uint16_t kBitmapFileSignature = 0x4D42;
// The pixels follow the file header and the bitmap's own header.
constexpr DWORD kBitmapHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);

std::set<std::string> g_writtenByThisProcess;
// While a OneWritePerPicture lives.
std::set<std::string>* g_writtenInScope = nullptr;

// The order of the tests matters. A missing file is written whatever the sets say, so a deleted
// one comes back. Then the scope's set overrules even kStorageEachTime. What remains is the
// process-wide set for kStorageOncePerProcess; kStorageWhenMissing, and kStorageUnset too, keep
// the existing file.
bool MustWrite(const std::string& path, StorageOption storage) {
    if (!win::IsFile(path)) return true;
    if (g_writtenInScope && g_writtenInScope->contains(path)) return false;
    if (storage == kStorageEachTime) return true;
    return storage == kStorageOncePerProcess && !g_writtenByThisProcess.contains(path);
}

// Written field by field: 2 + 4 + 4 + 4 gives the 14 bytes of a BITMAPFILEHEADER. The zero covers
// its two reserved 16-bit fields.
win::Bytes FileHeaderOf(const CWinBmp& bitmap) {
    win::ByteWriter header;
    header.U16(kBitmapFileSignature);
    header.U32(static_cast<uint32_t>(sizeof(BITMAPFILEHEADER) + bitmap.GetMemUsed()));
    header.U32(0);
    header.U32(kBitmapHeadersSize);
    return header.Data();
}

bool WriteAll(HANDLE file, win::ByteView bytes) {
    DWORD written = 0;
    // WriteFile can succeed with fewer bytes than asked, so the count is checked too.
    return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

// The bitmap's own bytes go to the file after the file header, so that a large picture is never copied whole.
bool WriteBitmapFile(const std::string& path, const CWinBmp& bitmap) {
    return win::ReplaceFileWith(path, [&](const std::string& temporary) {
        // The handle belongs to the lambda, so the temporary file is closed by the time
        // ReplaceFileWith gets the result.
        const win::UniqueHandle file = win::OwnFile(
            CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        return file && WriteAll(file.Get(), FileHeaderOf(bitmap)) &&
               WriteAll(file.Get(), {reinterpret_cast<const BYTE*>(bitmap.GetBMI()), bitmap.GetMemUsed()}) &&
               FlushFileBuffers(file.Get());
    });
}

}  // namespace

std::string WriteBoundPicture(const SmartRef<DataInstance>& image, StorageOption storage) {
    const std::string path = GetQuildoc()->GetCacheFilePath(image->GetOID(), kBoundPictureEnding);
    // Gives either the empty path, which means failure to the caller, or the path of a file that
    // can stay as it is.
    if (path.empty() || !MustWrite(path, storage)) return path;

    const std::optional<win::Bytes> content = ContentOf(image);
    CWinBmp bitmap;
    if (!content || !CAnyPicDecoder::MakeBmp(content->data(), content->size(), &bitmap)) return {};
    if (!WriteBitmapFile(path, bitmap)) return {};
    // Noted after the write has succeeded, so a failed picture is tried again at the next call.
    g_writtenByThisProcess.insert(path);
    if (g_writtenInScope) g_writtenInScope->insert(path);
    return path;
}

// A nested scope leaves the outer set in place and its own stays empty, so pictures written by the
// outer one still count.
OneWritePerPicture::OneWritePerPicture() : m_outermost(!g_writtenInScope) {
    if (m_outermost) g_writtenInScope = &m_written;
}

OneWritePerPicture::~OneWritePerPicture() {
    if (m_outermost) g_writtenInScope = nullptr;
}

bool IsBoundPictureFile(const std::string& path) {
    return win::EndsWithNoCase(path, kBoundPictureEnding);
}

// Only the headers are read: the pixels of a large picture would be many megabytes.
std::optional<SIZE> BoundPictureSize(const std::string& path) {
    const win::UniqueHandle file = win::OwnFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    win::Bytes headers(kBitmapHeadersSize);
    DWORD read = 0;
    if (!file || !ReadFile(file.Get(), headers.data(), kBitmapHeadersSize, &read, nullptr) ||
        read != kBitmapHeadersSize)
        return std::nullopt;
    win::ByteReader reader(headers);
    // Skips 14 bytes of file header and the 4 of biSize, to reach biWidth at offset 18; biHeight
    // follows it.
    reader.Raw(sizeof(BITMAPFILEHEADER) + offsetof(BITMAPINFOHEADER, biWidth));
    const auto width = static_cast<LONG>(reader.U32());
    const auto height = static_cast<LONG>(reader.U32());
    // Callers divide by these sizes, so zero or negative ones count as no size.
    return width > 0 && height > 0 ? std::optional(SIZE{width, height}) : std::nullopt;
}

}  // namespace core
