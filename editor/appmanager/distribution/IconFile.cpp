#include "editor/appmanager/distribution/IconFile.h"

#include <cstring>

#include "platform/win/Files.h"

namespace {

constexpr uint16_t kIconType = 1;
constexpr size_t kEntrySize = 16;
// Width, height, colour count, reserved, planes and bit count: the same in a file and in a group resource.
constexpr size_t kEntryFormatSize = 8;
constexpr DWORD kIconFormatVersion = 0x00030000;
constexpr WORD kHighColourBits = 16;

}  // namespace

IconFile::IconFile(const std::string& path, size_t mostImages) {
    try {
        if (std::optional<win::Bytes> bytes = win::ReadWholeFile(path)) {
            m_bytes = std::move(*bytes);
            m_fault = Parse(mostImages);
        }
    } catch (const std::bad_alloc&) {
        m_fault = IconFault::Memory;
    }
}

IconFault IconFile::Parse(size_t mostImages) {
    win::ByteReader file(m_bytes);
    const uint16_t reserved = file.U16();
    const uint16_t type = file.U16();
    const uint16_t count = file.U16();
    if (!file.Ok()) return IconFault::ShortHeader;
    if (reserved != 0 || type != kIconType || count > mostImages) return IconFault::UnknownHeader;
    if (file.Remaining() < count * kEntrySize) return IconFault::ShortEntries;

    for (const uint16_t word : {reserved, type, count}) m_group.U16(word);
    while (m_images.size() < count) {
        if (const IconFault fault = ParseEntry(file); fault != IconFault::None) return fault;
    }
    return IconFault::None;
}

IconFault IconFile::ParseEntry(win::ByteReader& entries) {
    const win::ByteView format = entries.Raw(kEntryFormatSize);
    const uint32_t size = entries.U32();
    const uint32_t offset = entries.U32();
    if (offset > MAXLONG) return IconFault::Seek;
    win::ByteReader file(m_bytes);
    file.Raw(offset);
    const win::ByteView image = file.Raw(size);
    if (!file.Ok()) return IconFault::ShortImage;

    m_images.push_back(image);
    m_group.Raw(format);
    m_group.U32(size);
    m_group.U16(static_cast<uint16_t>(m_images.size()));
    return IconFault::None;
}

win::UniqueIcon IconFile::MakeIcon() const {
    BITMAPINFOHEADER header;
    if (m_fault != IconFault::None || m_images.empty() || m_images.front().size() < sizeof header) return {};
    // A copy, because the system wants the bits aligned.
    win::Bytes image(m_images.front().begin(), m_images.front().end());
    const DWORD size = static_cast<DWORD>(image.size());
    std::memcpy(&header, image.data(), sizeof header);
    // The bitmap holds the picture and its mask, one above the other. A compressed image has no such header.
    const bool isBitmap = header.biSize >= sizeof header && header.biSize <= size;
    win::UniqueIcon icon(::CreateIconFromResourceEx(image.data(), size, TRUE, kIconFormatVersion,
                                                    isBitmap ? header.biWidth : 0, isBitmap ? header.biHeight / 2 : 0,
                                                    LR_DEFAULTCOLOR));
    if (!icon && header.biBitCount != kHighColourBits) {
        icon.Reset(::CreateIconFromResource(image.data(), size, TRUE, kIconFormatVersion));
    }
    return icon;
}
