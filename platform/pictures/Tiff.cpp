// TIFF pictures are read through the system codec, after their first directory is checked: the codec unpacks the
// frame at the size that the directory claims, and fills in strips or tiles that are missing or lie beyond the data.
#include <algorithm>
#include <map>
#include <optional>

#include "platform/pictures/Decoders.h"

namespace pictures {
namespace {

constexpr uint16_t kImageWidth = 256;
constexpr uint16_t kImageLength = 257;
constexpr uint16_t kBitsPerSample = 258;
constexpr uint16_t kCompression = 259;
constexpr uint16_t kStripOffsets = 273;
constexpr uint16_t kSamplesPerPixel = 277;
constexpr uint16_t kRowsPerStrip = 278;
constexpr uint16_t kStripByteCounts = 279;
constexpr uint16_t kPlanarConfiguration = 284;
constexpr uint16_t kTileWidth = 322;
constexpr uint16_t kTileLength = 323;
constexpr uint16_t kTileOffsets = 324;
constexpr uint16_t kTileByteCounts = 325;
constexpr uint16_t kShort = 3;
constexpr uint16_t kLong = 4;
constexpr uint32_t kUncompressed = 1;
constexpr uint32_t kContiguousPlanes = 1;
constexpr uint32_t kSeparatePlanes = 2;
constexpr uint32_t kWholeImageInOneStrip = UINT32_MAX;
constexpr size_t kFirstDirectoryAt = 4;
constexpr size_t kEntrySize = 12;
constexpr size_t kValueAt = 8;
constexpr size_t kInlineValuesSize = 4;

class TiffNumbers {
public:
    explicit TiffNumbers(Data data) : m_data(data), m_bigEndian(!data.empty() && data[0] == 'M') {}

    // Zero beyond the end.
    uint32_t Number(uint64_t at, size_t size) const {
        if (!Holds(at, size)) return 0;
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i) {
            const uint8_t byte = m_data[static_cast<size_t>(at) + (m_bigEndian ? i : size - 1 - i)];
            value = value << 8 | byte;
        }
        return value;
    }

    bool Holds(uint64_t at, uint64_t size) const { return at <= m_data.size() && size <= m_data.size() - at; }

private:
    Data m_data;
    bool m_bigEndian;
};

// The fields of the first directory that tell the picture's size and where its pixels are.
class TiffDirectory {
public:
    explicit TiffDirectory(Data data) : m_numbers(data) {}

    // False when a field that gives the size or where the pixels are is given twice, which no valid file does. The
    // codec would take the first. Of the compression and the bits per sample, the first is read.
    bool Read() {
        constexpr uint16_t kTags[] = {kImageWidth,   kImageLength,     kStripOffsets,        kSamplesPerPixel,
                                      kRowsPerStrip, kStripByteCounts, kPlanarConfiguration, kTileWidth,
                                      kTileLength,   kTileOffsets,     kTileByteCounts};
        constexpr uint16_t kOtherTags[] = {kBitsPerSample, kCompression};
        const uint64_t directory = m_numbers.Number(kFirstDirectoryAt, 4);
        const unsigned entries = m_numbers.Number(directory, 2);
        for (uint64_t entry = directory + 2; entry < directory + 2 + uint64_t{entries} * kEntrySize;
             entry += kEntrySize) {
            const uint16_t tag = static_cast<uint16_t>(m_numbers.Number(entry, 2));
            const bool once = std::ranges::find(kTags, tag) != std::end(kTags);
            if (!once && std::ranges::find(kOtherTags, tag) == std::end(kOtherTags)) continue;
            const auto type = static_cast<uint16_t>(m_numbers.Number(entry + 2, 2));
            const uint32_t count = m_numbers.Number(entry + 4, 4);
            const uint64_t size = uint64_t{count} * ValueSize(type);
            const uint64_t valuesAt =
                size <= kInlineValuesSize ? entry + kValueAt : m_numbers.Number(entry + kValueAt, 4);
            if (!m_fields.try_emplace(tag, Field{type, count, valuesAt}).second && once) return false;
        }
        return true;
    }

    bool Has(uint16_t tag) const { return m_fields.contains(tag); }
    uint32_t Count(uint16_t tag) const { return Has(tag) ? m_fields.at(tag).count : 0; }

    // Empty when the field is absent, is not a whole number, or its values lie beyond the data.
    std::optional<uint32_t> Value(uint16_t tag, uint32_t index = 0) const {
        const auto found = m_fields.find(tag);
        if (found == m_fields.end()) return std::nullopt;
        const Field& field = found->second;
        const size_t size = ValueSize(field.type);
        const uint64_t at = field.valuesAt + uint64_t{index} * size;
        if ((field.type != kShort && field.type != kLong) || index >= field.count || !m_numbers.Holds(at, size))
            return std::nullopt;
        return m_numbers.Number(at, size);
    }

    uint32_t ValueOr(uint16_t tag, uint32_t absent) const { return Has(tag) ? Value(tag).value_or(0) : absent; }

private:
    struct Field {
        uint16_t type;
        uint32_t count;
        uint64_t valuesAt;
    };

    // Other types are never read, so their size only decides whether their values fit in the entry.
    static size_t ValueSize(uint16_t type) { return type == kShort ? 2 : 4; }

    TiffNumbers m_numbers;
    std::map<uint16_t, Field> m_fields;
};

uint64_t PartsAcross(uint64_t length, uint64_t part) {
    return (length + part - 1) / part;
}

// Older writers left out the sizes of the strips. The codec then takes an uncompressed picture's from its rows, and
// finds the end of a compressed strip in the strip itself.
bool StripsWithoutSizesAreWhole(const TiffDirectory& directory, uint64_t strips, uint64_t width, uint64_t height,
                                uint64_t dataSize) {
    for (uint32_t strip = 0; strip < strips; ++strip) {
        const std::optional<uint32_t> offset = directory.Value(kStripOffsets, strip);
        if (!offset || *offset >= dataSize) return false;
    }
    if (directory.ValueOr(kCompression, kUncompressed) != kUncompressed) return true;
    const uint64_t samples = directory.ValueOr(kSamplesPerPixel, /*absent=*/1);
    const uint64_t bits = directory.ValueOr(kBitsPerSample, /*absent=*/1);
    const uint64_t rowSize = directory.ValueOr(kPlanarConfiguration, kContiguousPlanes) == kSeparatePlanes
                                 ? samples * PartsAcross(width * bits, 8)
                                 : PartsAcross(width * bits * samples, 8);
    return rowSize > 0 && dataSize - *directory.Value(kStripOffsets) >= height * rowSize;
}

// The codec reads a tiled picture by its tiles, and any other by its strips.
bool PartsAreWhole(const TiffDirectory& directory, uint64_t width, uint64_t height, uint64_t dataSize) {
    const bool tiled = directory.Has(kTileWidth) || directory.Has(kTileLength);
    if (directory.Has(kStripOffsets) && directory.Has(kTileOffsets)) return false;
    uint64_t parts = 0;
    if (tiled) {
        const uint64_t tileWidth = directory.ValueOr(kTileWidth, 0);
        const uint64_t tileLength = directory.ValueOr(kTileLength, 0);
        if (tileWidth == 0 || tileLength == 0) return false;
        parts = PartsAcross(width, tileWidth) * PartsAcross(height, tileLength);
    } else {
        const uint64_t rowsPerStrip = directory.ValueOr(kRowsPerStrip, kWholeImageInOneStrip);
        if (rowsPerStrip == 0) return false;
        parts = PartsAcross(height, rowsPerStrip);
    }
    if (directory.ValueOr(kPlanarConfiguration, kContiguousPlanes) == kSeparatePlanes)
        parts *= directory.ValueOr(kSamplesPerPixel, /*absent=*/1);

    const uint16_t offsetsTag = tiled ? kTileOffsets : kStripOffsets;
    const uint16_t countsTag = tiled ? kTileByteCounts : kStripByteCounts;
    if (parts == 0 || directory.Count(offsetsTag) != parts) return false;
    if (!tiled && !directory.Has(kStripByteCounts))
        return StripsWithoutSizesAreWhole(directory, parts, width, height, dataSize);
    if (directory.Count(countsTag) != parts) return false;
    for (uint32_t part = 0; part < parts; ++part) {
        const std::optional<uint32_t> offset = directory.Value(offsetsTag, part);
        const std::optional<uint32_t> size = directory.Value(countsTag, part);
        if (!offset || !size || *size == 0 || uint64_t{*offset} + *size > dataSize) return false;
    }
    return true;
}

bool IsReadable(Data data) {
    TiffDirectory directory(data);
    if (!directory.Read()) return false;
    const int64_t width = directory.ValueOr(kImageWidth, 0);
    const int64_t height = directory.ValueOr(kImageLength, 0);
    return CWinBmp::IsAllowedSize(width, height) && PartsAreWhole(directory, width, height, data.size());
}

}  // namespace

bool DecodeTiff(Data data, CWinBmp& bitmap) {
    return IsReadable(data) && DecodeWithSystemCodec(data, GUID_ContainerFormatTiff, bitmap);
}

}  // namespace pictures
