// A PICT picture is a list of drawing operations. This steps over them to the first raster.
#include <algorithm>

#include "platform/pictures/PictRaster.h"

namespace pictures {
namespace {

// The file header, the picture's size and its frame.
constexpr size_t kBytesBeforeVersion = 512 + 2 + 8;
// The version is itself an operation, 0x11, together with its operand. Version 1 writes both as
// bytes, version 2 as words, and this also settles the size of the opcodes that follow.
constexpr uint16_t kVersion1 = 0x1101;
constexpr uint32_t kVersion2 = 0x001102FF;

enum Opcode : uint16_t {
    kBitsRect = 0x90,
    kBitsRegion = 0x91,
    kPackBitsRect = 0x98,
    kPackBitsRegion = 0x99,
    kDirectBitsRect = 0x9A,
    kDirectBitsRegion = 0x9B,
    kEndOfPicture = 0xFF,
    kCompressedImage = 0x8200,
};

// What follows the fixed part of an operation's data.
enum class Rest { None, Region, ByteCounted, WordCounted, LongCounted, Pattern, WordsInOpcode };

// Describes the opcodes after the previous range's `last` up to its own. The fixed bytes come
// first and then what `rest` names, so the text operation 0x28 has 4 bytes, a count byte and as
// many characters.
struct OpcodeRange {
    uint16_t last;
    uint8_t fixedSize;
    Rest rest = Rest::None;
};

// Each range begins after the one before it.
// clang-format off
constexpr OpcodeRange kOpcodeRanges[] = {
    // Clipping, pen, text and colour state.
    {0x00, 0}, {0x01, 0, Rest::Region}, {0x02, 8}, {0x03, 2}, {0x04, 1}, {0x05, 2}, {0x07, 4},
    {0x08, 2}, {0x0A, 8}, {0x0C, 4}, {0x0D, 2}, {0x0F, 4}, {0x10, 8}, {0x11, 1},
    {0x14, 0, Rest::Pattern}, {0x16, 2}, {0x19, 0}, {0x1B, 6}, {0x1C, 0}, {0x1D, 6}, {0x1E, 0},
    {0x1F, 6},
    // Lines and text.
    {0x20, 8}, {0x21, 4}, {0x22, 6}, {0x23, 2}, {0x27, 0, Rest::WordCounted},
    {0x28, 4, Rest::ByteCounted}, {0x2A, 1, Rest::ByteCounted}, {0x2B, 2, Rest::ByteCounted},
    {0x2F, 0, Rest::WordCounted},
    // Shapes, each followed by the operations that repeat it.
    {0x37, 8}, {0x3F, 0}, {0x47, 8}, {0x4F, 0}, {0x57, 8}, {0x5F, 0}, {0x67, 12}, {0x6F, 4},
    {0x77, 0, Rest::Region}, {0x7F, 0}, {0x87, 0, Rest::Region}, {0x8F, 0},
    // Comments and reserved operations.
    {0x9F, 0, Rest::WordCounted}, {0xA0, 2}, {0xA1, 2, Rest::WordCounted},
    {0xAF, 0, Rest::WordCounted}, {0xCF, 0}, {0xFF, 0, Rest::LongCounted},
    {0x7FFF, 0, Rest::WordsInOpcode}, {0x80FF, 0}, {0xFFFF, 0, Rest::LongCounted},
};
// clang-format on

void SkipPattern(PictReader& reader) {
    constexpr uint16_t kDitheredPattern = 2;
    constexpr size_t kMonochromePatternSize = 8;
    const uint16_t type = reader.Word();
    reader.Take(kMonochromePatternSize);
    if (type == kDitheredPattern) {
        reader.Take(3 * sizeof(uint16_t));
    } else {
        // The length of a packed pixel map is known only after its rows are read, so the pattern
        // is decoded into a bitmap that is then dropped.
        CWinBmp pattern;
        ReadPictRaster(reader, {.placed = false}, pattern);
    }
}

void SkipOperation(PictReader& reader, uint16_t opcode) {
    // Finds the first range whose last opcode is not below this one: 0x09 falls in the range that
    // ends at 0x0A and has 8 bytes. The final range ends at 0xFFFF, so there is a match for any
    // opcode.
    const OpcodeRange& range = *std::ranges::lower_bound(kOpcodeRanges, opcode, {}, &OpcodeRange::last);
    reader.Take(range.fixedSize);
    switch (range.rest) {
        case Rest::None:
            break;
        case Rest::Region:
            reader.SkipRegion();
            break;
        case Rest::ByteCounted:
            reader.Take(reader.Byte());
            break;
        case Rest::WordCounted:
            reader.Take(reader.Word());
            break;
        case Rest::LongCounted:
            reader.Take(reader.Long());
            break;
        case Rest::Pattern:
            SkipPattern(reader);
            break;
        case Rest::WordsInOpcode:
            // The high byte of the opcode is the number of words: 0x0C00 has 12 words, or 24
            // bytes.
            reader.Take(HIBYTE(opcode) * sizeof(uint16_t));
            break;
    }
}

// Photographs are stored as a description followed by a whole JPEG stream.
bool DecodeCompressedImage(Data image, CWinBmp& bitmap) {
    constexpr uint8_t kJpegStart[] = {0xFF, 0xD8, 0xFF};
    // The description in front is not parsed; the stream is found by its first bytes. If they do
    // not occur, the data passed on is empty and DecodeJpeg returns false.
    const auto start = std::ranges::search(image, kJpegStart).begin();
    return DecodeJpeg({start, image.end()}, bitmap);
}

bool DecodeFirstRaster(PictReader& reader, bool wordOpcodes, CWinBmp& bitmap) {
    for (;;) {
        // Version 2 operations begin at even offsets, so data of odd length is followed by a
        // padding byte.
        if (wordOpcodes) reader.AlignToWord();
        const uint16_t opcode = wordOpcodes ? reader.Word() : reader.Byte();
        switch (opcode) {
            case kEndOfPicture:
                return false;
            case kCompressedImage:
                return DecodeCompressedImage(reader.Take(reader.Long()), bitmap);
            case kBitsRect:
            case kBitsRegion:
            case kPackBitsRect:
            case kPackBitsRegion:
            case kDirectBitsRect:
            case kDirectBitsRegion:
                // The opcode itself tells the layout. For 0x99 the raster is packed, has a mask
                // region because the number is odd, and is not direct.
                ReadPictRaster(
                    reader,
                    {.direct = opcode >= kDirectBitsRect, .masked = opcode % 2 != 0, .packed = opcode >= kPackBitsRect},
                    bitmap);
                // Reached only with a complete raster, since ReadPictRaster reports damage by
                // throwing.
                return true;
            default:
                SkipOperation(reader, opcode);
        }
    }
}

}  // namespace

bool DecodePict(Data data, CWinBmp& bitmap) {
    try {
        PictReader reader(data);
        reader.Take(kBytesBeforeVersion);
        const uint32_t first = reader.Word();
        if (first == kVersion1) return DecodeFirstRaster(reader, /*wordOpcodes=*/false, bitmap);
        // The second word is read only if the first is not version 1, where the first drawing
        // operation follows at once.
        return (first << 16 | reader.Word()) == kVersion2 && DecodeFirstRaster(reader, /*wordOpcodes=*/true, bitmap);
    } catch (const DamagedPict&) {
        return false;
    }
}

}  // namespace pictures
