// TIFF pictures are read through the system codec, after the size that their first directory claims is checked: the
// codec unpacks the frame at that size.
#include "platform/pictures/Decoders.h"

namespace pictures {
namespace {

constexpr uint16_t kImageWidth = 256;
constexpr uint16_t kImageLength = 257;
constexpr uint16_t kShort = 3;
constexpr uint16_t kLong = 4;
constexpr size_t kFirstDirectoryAt = 4;
constexpr size_t kEntrySize = 12;
constexpr size_t kValueAt = 8;

class TiffNumbers {
public:
    explicit TiffNumbers(Data data) : m_data(data), m_bigEndian(!data.empty() && data[0] == 'M') {}

    // Zero beyond the end.
    uint32_t Number(uint64_t at, size_t size) const {
        if (at + size > m_data.size()) return 0;
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i) {
            const uint8_t byte = m_data[static_cast<size_t>(at) + (m_bigEndian ? i : size - 1 - i)];
            value = value << 8 | byte;
        }
        return value;
    }

private:
    Data m_data;
    bool m_bigEndian;
};

bool ClaimsPossibleSize(Data data) {
    const TiffNumbers numbers(data);
    const uint64_t directory = numbers.Number(kFirstDirectoryAt, 4);
    const unsigned entries = numbers.Number(directory, 2);
    int64_t width = 0;
    int64_t height = 0;
    for (uint64_t entry = directory + 2; entry < directory + 2 + uint64_t{entries} * kEntrySize; entry += kEntrySize) {
        const unsigned tag = numbers.Number(entry, 2);
        const unsigned type = numbers.Number(entry + 2, 2);
        if ((tag != kImageWidth && tag != kImageLength) || (type != kShort && type != kLong)) continue;
        const int64_t value = numbers.Number(entry + kValueAt, type == kShort ? 2 : 4);
        (tag == kImageWidth ? width : height) = value;
    }
    return width > 0 && height > 0 && width <= CWinBmp::kMostPixels && height <= CWinBmp::kMostPixels &&
           width * height <= CWinBmp::kMostPixels;
}

}  // namespace

bool DecodeTiff(Data data, CWinBmp& bitmap) {
    return ClaimsPossibleSize(data) && DecodeWithSystemCodec(data, GUID_ContainerFormatTiff, bitmap);
}

}  // namespace pictures
