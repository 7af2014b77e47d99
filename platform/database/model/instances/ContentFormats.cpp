#include "platform/database/model/instances/ContentFormats.h"

#include <cstring>

#include "platform/database/model/Names.h"
#include "platform/win/Files.h"
#include "platform/win/Handles.h"
#include "platform/win/Paths.h"
#include "platform/win/Text.h"

namespace odb {
namespace {

constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
constexpr WORD kMostPaletteBits = 8;
constexpr std::size_t kColourMasksSize = 3 * sizeof(DWORD);

template <class Header>
std::optional<Header> ReadHeader(win::ByteView bytes) {
    if (bytes.size() < sizeof(Header)) return std::nullopt;
    Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    return header;
}

// Where the pixels of a packed DIB begin; nothing when the bytes cannot be one.
std::optional<std::size_t> PixelOffset(win::ByteView dib) {
    const auto fullPalette = [](WORD bits) { return bits > 0 && bits <= kMostPaletteBits ? 1U << bits : 0U; };
    std::uint64_t offset = 0;
    if (const auto core = ReadHeader<BITMAPCOREHEADER>(dib); core && core->bcSize == sizeof *core) {
        offset = core->bcSize + fullPalette(core->bcBitCount) * sizeof(RGBTRIPLE);
    } else if (const auto info = ReadHeader<BITMAPINFOHEADER>(dib); info && info->biSize >= sizeof *info) {
        const std::uint64_t colours = info->biClrUsed != 0 ? info->biClrUsed : fullPalette(info->biBitCount);
        const bool masksFollow = info->biCompression == BI_BITFIELDS && info->biSize == sizeof *info;
        offset = info->biSize + colours * sizeof(RGBQUAD) + (masksFollow ? kColourMasksSize : 0);
    }
    if (offset == 0 || offset > dib.size()) return std::nullopt;
    return static_cast<std::size_t>(offset);
}

}  // namespace

Content ContentOfFile(const char* path) {
    const std::string file(TextOf(path));
    std::optional<Bytes> bytes = win::ReadWholeFile(file);
    if (!bytes) {
        const std::string reason = win::SystemErrorText(GetLastError());
        throw ErrorInfo("The file \"" + file + "\" cannot be read. " + reason);
    }
    return {win::FileNameOf(file), std::move(*bytes)};
}

Bytes BytesOf(HGLOBAL block, std::size_t size) {
    const win::LockedGlobal locked(block);
    if (!block || size > locked.Size()) throw ErrorInfo("The memory block does not hold the content.");
    const auto bytes = locked.Bytes().first(size);
    return {bytes.begin(), bytes.end()};
}

HGLOBAL BlockOf(const Bytes& bytes) {
    win::UniqueGlobal block = win::CopyToGlobal(bytes.data(), bytes.size());
    if (!block) throw ErrorInfo("There is not enough memory for the content.");
    return block.Release();
}

Bytes BitmapFileOf(const Bytes& packedDib) {
    const auto offset = PixelOffset(packedDib);
    if (!offset) throw ErrorInfo("The data is not a bitmap.");
    BITMAPFILEHEADER header{};
    header.bfType = kBitmapSignature;
    header.bfSize = static_cast<DWORD>(sizeof header + packedDib.size());
    header.bfOffBits = static_cast<DWORD>(sizeof header + *offset);
    Bytes file(sizeof header + packedDib.size());
    std::memcpy(file.data(), &header, sizeof header);
    std::memcpy(file.data() + sizeof header, packedDib.data(), packedDib.size());
    return file;
}

Bytes PackedDibOf(Bytes content) {
    const auto header = ReadHeader<BITMAPFILEHEADER>(content);
    if (!header || header->bfType != kBitmapSignature) return content;
    const auto offset = PixelOffset(win::ByteView(content).subspan(sizeof *header));
    if (!offset) return content;
    // A file may leave a gap before its pixels; a packed DIB has none.
    const std::size_t tableEnd = sizeof *header + *offset;
    if (header->bfOffBits > tableEnd && header->bfOffBits <= content.size()) {
        content.erase(content.begin() + tableEnd, content.begin() + header->bfOffBits);
    }
    content.erase(content.begin(), content.begin() + sizeof *header);
    return content;
}

}  // namespace odb
