#include "platform/pictures/Bmp.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/pictures/Decoders.h"

namespace pictures {
namespace {

constexpr uint16_t kSignature = MAKEWORD('B', 'M');
constexpr DWORD kAlphaBitFields = 6;
constexpr int kMostTableBits = 8;
constexpr size_t kMasksInLongHeader = offsetof(BITMAPV4HEADER, bV4RedMask);
constexpr size_t kAlphaMaskEnd = offsetof(BITMAPV4HEADER, bV4CSType);

struct Masks {
    DWORD red;
    DWORD green;
    DWORD blue;
    DWORD alpha;
};

struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    DWORD compression = BI_RGB;
    // Of runs; zero when the header leaves it open.
    DWORD imageSize = 0;
    std::vector<RGBQUAD> colours;
    Masks masks{};
    Data pixels;
};

template <class T>
bool ReadAt(Data data, size_t at, T& value) {
    if (at > data.size() || sizeof value > data.size() - at) return false;
    std::memcpy(&value, data.data() + at, sizeof value);
    return true;
}

bool IsOneOf(int value, std::initializer_list<int> values) {
    return std::ranges::find(values, value) != values.end();
}

bool IsRunLength(DWORD compression) {
    return compression == BI_RLE8 || compression == BI_RLE4;
}

bool HasKnownPixels(int bitCount, DWORD compression) {
    switch (compression) {
        case BI_RGB:
            return IsOneOf(bitCount, {1, 2, 4, 8, 16, 24, 32});
        case BI_BITFIELDS:
        case kAlphaBitFields:
            return IsOneOf(bitCount, {16, 32});
        case BI_RLE8:
            return bitCount == 8;
        case BI_RLE4:
            return bitCount == 4;
        default:
            return false;
    }
}

// A mask is one run of bits; none at all gives a component of zero.
bool IsContiguous(DWORD mask) {
    return mask == 0 || std::has_single_bit((mask >> std::countr_zero(mask)) + 1ull);
}

Masks DefaultMasks(int bitCount) {
    if (bitCount == 16) return {0x7C00, 0x03E0, 0x001F, 0};
    return {0xFF0000, 0x00FF00, 0x0000FF, 0};
}

// The masks follow a 40-byte header, and are part of the longer ones.
bool ReadMasks(Data info, DWORD headerSize, Layout& layout, size_t& tableAt) {
    const bool withAlpha = layout.compression == kAlphaBitFields;
    if (layout.compression != BI_BITFIELDS && !withAlpha) {
        layout.masks = DefaultMasks(layout.bitCount);
        return true;
    }
    // Red, green, blue and alpha, one double word each.
    const size_t masksAt = headerSize == sizeof(BITMAPINFOHEADER) ? headerSize : kMasksInLongHeader;
    const auto maskAt = [masksAt](size_t index) { return masksAt + index * sizeof(DWORD); };
    if (!ReadAt(info, maskAt(0), layout.masks.red) || !ReadAt(info, maskAt(1), layout.masks.green) ||
        !ReadAt(info, maskAt(2), layout.masks.blue))
        return false;
    const bool alphaInHeader = headerSize >= kAlphaMaskEnd;
    if ((withAlpha || alphaInHeader) && !ReadAt(info, maskAt(3), layout.masks.alpha)) return false;
    if (headerSize == sizeof(BITMAPINFOHEADER)) tableAt += (withAlpha ? 4 : 3) * sizeof(DWORD);
    return IsContiguous(layout.masks.red) && IsContiguous(layout.masks.green) && IsContiguous(layout.masks.blue) &&
           IsContiguous(layout.masks.alpha);
}

bool ReadColours(Data info, size_t at, size_t count, size_t colourSize, Layout& layout) {
    if (count > (info.size() - std::min(at, info.size())) / colourSize) return false;
    for (size_t i = 0; i < count; ++i, at += colourSize) {
        layout.colours.push_back({info[at], info[at + 1], info[at + 2], 0});
    }
    return true;
}

// `file` starts with the file header; the pixels may be followed by other bytes.
bool ReadLayout(Data file, Layout& layout) {
    BITMAPFILEHEADER fileHeader;
    if (!ReadAt(file, 0, fileHeader) || fileHeader.bfType != kSignature) return false;
    const Data info = file.subspan(sizeof fileHeader);
    DWORD headerSize = 0;
    if (!ReadAt(info, 0, headerSize)) return false;

    size_t tableAt = headerSize;
    size_t colourSize = sizeof(RGBQUAD);
    DWORD usedColours = 0;
    LONG height = 0;
    if (headerSize == sizeof(BITMAPCOREHEADER)) {
        BITMAPCOREHEADER core;
        if (!ReadAt(info, 0, core)) return false;
        layout.width = core.bcWidth;
        height = core.bcHeight;
        layout.bitCount = core.bcBitCount;
        colourSize = sizeof(RGBTRIPLE);
    } else if (headerSize >= sizeof(BITMAPINFOHEADER)) {
        BITMAPINFOHEADER header;
        if (!ReadAt(info, 0, header)) return false;
        layout.width = header.biWidth;
        height = header.biHeight;
        layout.bitCount = header.biBitCount;
        layout.compression = header.biCompression;
        layout.imageSize = header.biSizeImage;
        usedColours = header.biClrUsed;
    } else {
        return false;
    }
    if (!HasSoundSize(layout.width, height, layout.compression) ||
        !HasKnownPixels(layout.bitCount, layout.compression) || !ReadMasks(info, headerSize, layout, tableAt))
        return false;
    layout.topDown = height < 0;
    layout.height = std::abs(height);

    // A header size near 4 GB would wrap a 32-bit sum.
    const uint64_t tableStart = uint64_t{sizeof fileHeader} + tableAt;
    if (layout.bitCount <= kMostTableBits) {
        const size_t fullTable = size_t{1} << layout.bitCount;
        size_t count = usedColours != 0 ? std::min<size_t>(usedColours, fullTable) : fullTable;
        // Some files have a shorter table, and their pixels start where it ends; the colours it leaves out are black.
        if (fileHeader.bfOffBits > tableStart)
            count = static_cast<size_t>(std::min<uint64_t>(count, (fileHeader.bfOffBits - tableStart) / colourSize));
        if (!ReadColours(info, tableAt, count, colourSize, layout)) return false;
    }
    // The pixels start where the file header says, but never before the end of the colour table.
    const uint64_t headEnd = tableStart + uint64_t{layout.colours.size()} * colourSize;
    const uint64_t pixelsAt = std::max<uint64_t>(fileHeader.bfOffBits, headEnd);
    if (pixelsAt > file.size()) return false;
    layout.pixels = file.subspan(static_cast<size_t>(pixelsAt));
    if (!IsRunLength(layout.compression) || layout.imageSize == 0) return true;
    if (layout.imageSize > layout.pixels.size()) return false;
    layout.pixels = layout.pixels.first(layout.imageSize);
    return true;
}

// Calls put(x, row, index) for each pixel that the runs give, with rows counted from the bottom. Some encoders write
// runs that cover the row's padding too, so what a run gives past the end of its row is dropped.
template <class Put>
bool WalkRuns(int width, int height, bool fourBits, Data runs, Put put) {
    constexpr uint8_t kEndOfLine = 0, kEndOfBitmap = 1, kDelta = 2;
    // Four-bit pixels come two to a byte, the first in the high half.
    const auto index = [fourBits](uint8_t byte, int i) -> uint8_t {
        if (!fourBits) return byte;
        return i % 2 == 0 ? byte >> 4 : byte & 0xF;
    };
    int x = 0;
    int row = 0;
    for (size_t at = 0;;) {
        if (row == height && x == 0) return true;
        if (at + 2 > runs.size()) return false;
        const uint8_t count = runs[at];
        const uint8_t code = runs[at + 1];
        at += 2;
        if (count > 0) {
            if (row >= height) return false;
            for (int i = 0; i < count && x < width; ++i) put(x++, row, index(code, i));
        } else if (code == kEndOfLine) {
            x = 0;
            ++row;
        } else if (code == kEndOfBitmap) {
            return true;
        } else if (code == kDelta) {
            if (at + 2 > runs.size() || runs[at] > width - x || runs[at + 1] > height - row) return false;
            x += runs[at];
            row += runs[at + 1];
            at += 2;
        } else {
            const size_t bytes = fourBits ? (code + 1) / 2 : code;
            const size_t padded = (bytes + 1) / 2 * 2;
            if (row >= height || at + padded > runs.size()) return false;
            for (int i = 0; i < code && x < width; ++i) {
                const uint8_t byte = runs[at + (fourBits ? i / 2 : i)];
                put(x++, row, index(byte, i));
            }
            at += padded;
        }
    }
}

void PutColour(uint8_t* to, const RGBQUAD& colour) {
    to[0] = colour.rgbBlue;
    to[1] = colour.rgbGreen;
    to[2] = colour.rgbRed;
}

RGBQUAD ColourAt(const Layout& layout, unsigned index) {
    return index < layout.colours.size() ? layout.colours[index] : RGBQUAD{};
}

bool DecodeRuns(const Layout& layout, CWinBmp& bitmap) {
    const RGBQUAD background = ColourAt(layout, 0);
    for (int y = 0; y < layout.height; ++y) {
        uint8_t* row = bitmap.GetRow(y);
        for (int x = 0; x < layout.width; ++x) PutColour(row + 3 * x, background);
    }
    return WalkRuns(layout.width, layout.height, layout.compression == BI_RLE4, layout.pixels,
                    [&](int x, int row, uint8_t index) {
                        PutColour(bitmap.GetRow(layout.height - 1 - row) + 3 * x, ColourAt(layout, index));
                    });
}

// A component of fewer than 8 bits is repeated to fill the byte, so that its largest value gives 255.
uint8_t Component(DWORD pixel, DWORD mask) {
    constexpr int kByteBits = 8;
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int size = std::popcount(mask);
    const uint32_t value = (pixel & mask) >> shift;
    if (size >= kByteBits) return static_cast<uint8_t>(value >> (size - kByteBits));
    uint32_t repeated = 0;
    int filled = 0;
    for (; filled < kByteBits; filled += size) repeated = repeated << size | value;
    return static_cast<uint8_t>(repeated >> (filled - kByteBits));
}

void PutMasked(uint8_t* to, DWORD pixel, const Masks& masks) {
    const uint8_t alpha = masks.alpha ? Component(pixel, masks.alpha) : UINT8_MAX;
    to[0] = OverWhite(Component(pixel, masks.blue), alpha);
    to[1] = OverWhite(Component(pixel, masks.green), alpha);
    to[2] = OverWhite(Component(pixel, masks.red), alpha);
}

size_t RowStride(const Layout& layout) {
    constexpr int kBitsPerWord = 32;
    return (static_cast<size_t>(layout.width) * layout.bitCount + kBitsPerWord - 1) / kBitsPerWord * 4;
}

// Checked before the bitmap is made, so that a header that claims a large picture costs no memory.
bool PixelsAreWhole(const Layout& layout) {
    if (!IsRunLength(layout.compression)) return RowStride(layout) * layout.height <= layout.pixels.size();
    return WalkRuns(layout.width, layout.height, layout.compression == BI_RLE4, layout.pixels,
                    [](int, int, uint8_t) {});
}

bool DecodeRows(const Layout& layout, CWinBmp& bitmap) {
    const size_t stride = RowStride(layout);
    const unsigned indexMask = (1u << std::min(layout.bitCount, kMostTableBits)) - 1;
    for (int fileRow = 0; fileRow < layout.height; ++fileRow) {
        const uint8_t* from = layout.pixels.data() + stride * fileRow;
        uint8_t* to = bitmap.GetRow(layout.topDown ? fileRow : layout.height - 1 - fileRow);
        for (int x = 0; x < layout.width; ++x, to += 3) {
            if (layout.bitCount <= kMostTableBits) {
                const size_t bit = static_cast<size_t>(x) * layout.bitCount;
                const int shift = 8 - layout.bitCount - static_cast<int>(bit % 8);
                PutColour(to, ColourAt(layout, from[bit / 8] >> shift & indexMask));
            } else if (layout.bitCount == 24) {
                std::memcpy(to, from + 3 * x, 3);
            } else {
                const size_t size = layout.bitCount / 8;
                DWORD pixel = 0;
                std::memcpy(&pixel, from + size * x, size);
                PutMasked(to, pixel, layout.masks);
            }
        }
    }
    return true;
}

}  // namespace

bool HasSoundSize(LONG width, LONG height, DWORD compression) {
    if (height < 0 && IsRunLength(compression)) return false;
    return CWinBmp::IsAllowedSize(width, std::abs(int64_t{height}));
}

bool RunsAreWhole(const BITMAPINFOHEADER& header, std::span<const uint8_t> runs) {
    return header.biWidth > 0 && header.biHeight > 0 &&
           WalkRuns(header.biWidth, header.biHeight, header.biCompression == BI_RLE4, runs, [](int, int, uint8_t) {});
}

bool DecodeBmp(Data data, CWinBmp& bitmap) {
    Layout layout;
    if (!ReadLayout(data, layout) || !PixelsAreWhole(layout) || !bitmap.Create(layout.width, layout.height))
        return false;
    return IsRunLength(layout.compression) ? DecodeRuns(layout, bitmap) : DecodeRows(layout, bitmap);
}

}  // namespace pictures
