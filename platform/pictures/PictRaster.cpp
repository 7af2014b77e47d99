/*
 * Reads one PICT raster, from its description through its rows, into a bitmap. The description is
 * gathered into a Raster, which fixes the size, depth, colours and packing; then one Row after
 * another takes its bytes from the same reader, unpacks them and hands out pixels. Nothing in the
 * data says where a row begins except the end of the one before, so fields and rows must be read
 * strictly in order. Damage is reported by throwing DamagedPict.
 */
#include "platform/pictures/PictRaster.h"

#include <array>
#include <vector>

namespace pictures {
namespace {

// The top bit of the row size tells a pixel map from a plain bitmap and has to be masked off
// before the size is used.
constexpr uint16_t kPixelMapFlag = 0x8000;
constexpr uint16_t kRowBytesMask = 0x7FFF;
constexpr uint16_t kDeviceColorTableFlag = 0x8000;
// Rows shorter than this are stored unpacked, even in an operation whose rows are otherwise
// packed.
constexpr size_t kShortestPackedRow = 8;
constexpr size_t kLongestRowWithByteCount = 250;

enum class Packing : uint16_t { Default = 0, None = 1, WithoutPadByte = 2 };

// The defaults describe a plain bitmap, which has no fields for depth, packing or colours.
struct Raster {
    size_t rowBytes = 0;
    int width = 0;
    int height = 0;
    Packing packing = Packing::Default;
    int pixelBits = 1;
    int componentCount = 1;
    // A plain bitmap is black on white.
    std::array<RGBTRIPLE, 256> colors{{{0xFF, 0xFF, 0xFF}}};
};

void ReadPixelMapFields(PictReader& reader, Raster& raster) {
    constexpr size_t kPackSizeToPixelType = 14;
    constexpr size_t kComponentSizeToEnd = 14;
    reader.Word();  // version
    raster.packing = static_cast<Packing>(reader.Word());
    reader.Take(kPackSizeToPixelType);
    raster.pixelBits = reader.Word();
    raster.componentCount = reader.Word();
    reader.Take(kComponentSizeToEnd);
}

void ReadColorTable(PictReader& reader, Raster& raster) {
    reader.Long();  // seed
    const bool inOrder = reader.Word() & kDeviceColorTableFlag;
    // The file stores the number of entries less one.
    const size_t count = size_t{reader.Word()} + 1;
    for (size_t i = 0; i < count; ++i) {
        const size_t value = reader.Word();
        // The entry's place comes from its position or from its stored value, as the flag says.
        // The remainder keeps either one within the 256 colours. Components are 16 bits wide, and
        // the high byte is kept.
        RGBTRIPLE& color = raster.colors[(inOrder ? i : value) % raster.colors.size()];
        color.rgbtRed = HIBYTE(reader.Word());
        color.rgbtGreen = HIBYTE(reader.Word());
        color.rgbtBlue = HIBYTE(reader.Word());
    }
}

// Row::Pixel relies on these depths: those up to 8 divide a byte evenly, so no indexed pixel
// crosses from one byte into the next.
bool HasKnownDepth(const Raster& raster, bool direct) {
    const int bits = raster.pixelBits;
    if (!direct) return bits == 1 || bits == 2 || bits == 4 || bits == 8;
    return bits == 16 || (bits == 32 && (raster.componentCount == 3 || raster.componentCount == 4));
}

Raster ReadDescription(PictReader& reader, const PictRasterLayout& layout) {
    if (layout.direct) reader.Long();  // base address
    Raster raster;
    const uint16_t rowBytes = reader.Word();
    raster.rowBytes = rowBytes & kRowBytesMask;
    const auto top = static_cast<int16_t>(reader.Word());
    const auto left = static_cast<int16_t>(reader.Word());
    // Coordinates are signed: from -10 to 90 is a height of 100.
    raster.height = static_cast<int16_t>(reader.Word()) - top;
    raster.width = static_cast<int16_t>(reader.Word()) - left;

    // A direct raster has the pixel map fields whatever the flag says, but no colour table, as its
    // pixels hold their own colours.
    if (layout.direct || (rowBytes & kPixelMapFlag)) {
        ReadPixelMapFields(reader, raster);
        if (!layout.direct) ReadColorTable(reader, raster);
    }
    if (layout.placed) {
        reader.SkipRectangle();  // source
        reader.SkipRectangle();  // destination
        reader.Word();           // transfer mode
    }
    if (layout.masked) reader.SkipRegion();
    if (!HasKnownDepth(raster, layout.direct)) throw DamagedPict{};
    return raster;
}

std::vector<uint8_t> UnpackRuns(Data packed, size_t unitSize) {
    std::vector<uint8_t> row;
    for (PictReader reader(packed); !reader.AtEnd();) {
        const auto header = static_cast<int8_t>(reader.Byte());
        if (header == INT8_MIN) continue;
        // A header from 0 to 127 is followed by one unit more than its value, copied as they are.
        // A negative one repeats a single unit: 0xFE is -2, so the next unit appears three times.
        // -128 does nothing.
        const Data run = reader.Take(header >= 0 ? (header + 1) * unitSize : unitSize);
        for (int repeats = header >= 0 ? 1 : 1 - header; repeats > 0; --repeats)
            row.insert(row.end(), run.begin(), run.end());
    }
    return row;
}

RGBTRIPLE FromFiveBitComponents(unsigned pixel) {
    const auto component = [pixel](int shift) {
        constexpr unsigned kFull = 0x1F;
        // Scales 0 to 31 onto 0 to 255, so that full stays full: 31 gives 255 and 16 gives 131.
        return static_cast<BYTE>((pixel >> shift & kFull) * UINT8_MAX / kFull);
    };
    return {component(0), component(5), component(10)};
}

// One row of a raster, unpacked.
class Row {
public:
    Row(PictReader& reader, const Raster& raster, bool mayBePacked) : m_raster(raster) {
        const size_t width = raster.width;
        // Rounded up to whole bytes: 9 pixels of 1 bit need 2.
        size_t needed = (width * raster.pixelBits + 7) / 8;
        if (!mayBePacked || raster.rowBytes < kShortestPackedRow || raster.packing == Packing::None) {
            Assign(reader.Take(raster.rowBytes));
        } else if (raster.pixelBits == 32 && raster.packing == Packing::WithoutPadByte) {
            // These rows are not run-length packed; leaving out the pad byte is their whole
            // saving, so they have 3 bytes for each pixel and no length in front.
            needed = width * 3;
            Assign(reader.Take(needed));
            m_components = {.red = 0, .nextComponent = 1, .nextPixel = 3};
        } else {
            const size_t length = raster.rowBytes > kLongestRowWithByteCount ? reader.Word() : reader.Byte();
            // Runs of 16-bit pixels repeat whole pixels, not bytes.
            m_bytes = UnpackRuns(reader.Take(length), raster.pixelBits == 16 ? 2 : 1);
            if (raster.pixelBits == 32) {
                // Packed rows hold one component after the other; a fourth one comes first.
                needed = width * raster.componentCount;
                // With a width of 100 and four components, red begins at 400 - 300 = 100, past the
                // first component; with three it begins at 0.
                m_components = {.red = needed - 3 * width, .nextComponent = width, .nextPixel = 1};
            }
        }
        // Pixel does no checks of its own, so a row that is too short must be stopped here.
        if (m_bytes.size() < needed) throw DamagedPict{};
    }

    RGBTRIPLE Pixel(size_t x) const {
        const int bits = m_raster.pixelBits;
        if (bits == 32) {
            const uint8_t* red = &m_bytes[m_components.red + x * m_components.nextPixel];
            return {red[2 * m_components.nextComponent], red[m_components.nextComponent], *red};
        }
        if (bits == 16) return FromFiveBitComponents(m_bytes[2 * x] << 8 | m_bytes[2 * x + 1]);
        const size_t bit = x * bits;
        // The leftmost pixel lies in the highest bits. At 4 bits, pixel 2 starts at bit 8 and is
        // shifted down by 4, and pixel 3 starts at bit 12 and is not shifted.
        return m_raster.colors[m_bytes[bit / 8] >> (8 - bits - bit % 8) & ((1 << bits) - 1)];
    }

private:
    void Assign(Data bytes) { m_bytes.assign(bytes.begin(), bytes.end()); }

    const Raster& m_raster;
    std::vector<uint8_t> m_bytes;
    // Where the bytes of a 32-bit pixel lie.
    struct {
        size_t red = 1;
        size_t nextComponent = 1;
        size_t nextPixel = 4;
    } m_components;
};

}  // namespace

void ReadPictRaster(PictReader& reader, const PictRasterLayout& layout, CWinBmp& bitmap) {
    const Raster raster = ReadDescription(reader, layout);
    if (!bitmap.Create(raster.width, raster.height)) throw DamagedPict{};
    for (int y = 0; y < raster.height; ++y) {
        // Building a Row moves the reader past that row's bytes, so there must be exactly one for
        // each line, from the top down.
        const Row row(reader, raster, layout.packed);
        auto* pixels = reinterpret_cast<RGBTRIPLE*>(bitmap.GetRow(y));
        for (int x = 0; x < raster.width; ++x) pixels[x] = row.Pixel(x);
    }
}

}  // namespace pictures
