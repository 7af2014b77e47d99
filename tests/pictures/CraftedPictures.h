// Small pictures made in the test, whole or damaged in one way each, for every decoder that reads them.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Sandbox.h"

namespace test {

using namespace std::string_literals;

template <class T>
std::string BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

inline std::string Dwords(std::initializer_list<DWORD> values) {
    std::string bytes;
    for (const DWORD value : values) bytes += BytesOf(value);
    return bytes;
}

// What a reader shows.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // from the top row

    bool operator==(const Picture&) const = default;
};

// A bitmap file whose pixels follow its header, masks and colour table at once.
inline std::string BitmapFile(const std::string& header, const std::string& pixels) {
    const auto pixelsAt = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + header.size());
    const auto size = static_cast<DWORD>(pixelsAt + pixels.size());
    return BytesOf(BITMAPFILEHEADER{MAKEWORD('B', 'M'), size, 0, 0, pixelsAt}) + header + pixels;
}

inline std::string InfoHeader(LONG width, LONG height, WORD bits, DWORD compression, DWORD imageSize = 0,
                              DWORD colours = 0) {
    return BytesOf(
        BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, bits, compression, imageSize, 0, 0, colours, 0});
}

// The header with another size in its first field.
inline std::string HeaderSized(std::string header, DWORD size) {
    return header.replace(0, sizeof size, BytesOf(size));
}

// Four by two: red then green above, blue then white below, from indices 1 to 4 of this table.
inline std::string RunsColourTable() {
    return Dwords({0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
}
inline const std::vector<COLORREF> kRunsPicture = {RGB(255, 0, 0),     RGB(255, 0, 0),    RGB(0, 255, 0),
                                                   RGB(0, 255, 0),     RGB(0, 0, 255),    RGB(0, 0, 255),
                                                   RGB(255, 255, 255), RGB(255, 255, 255)};

inline std::string RunLengthFile(DWORD compression, const std::string& runs, DWORD imageSize) {
    return BitmapFile(InfoHeader(4, 2, compression == BI_RLE8 ? 8 : 4, compression, imageSize, 5) + RunsColourTable(),
                      runs);
}
inline std::string RunLengthFile(DWORD compression, const std::string& runs) {
    return RunLengthFile(compression, runs, static_cast<DWORD>(runs.size()));
}

// The bottom row comes first.
inline const std::string kWholeRle8 = "\2\3\2\4\0\0"s + "\0\4\1\1\2\2"s + "\0\1"s;
inline const std::string kWholeRle4 = "\2\x33\2\x44\0\0"s + "\0\4\x11\x22"s + "\0\1"s;

struct RunLengthPicture {
    const char* runs;
    std::string file;
    std::vector<COLORREF> pixels;  // from the top row
};

// Whole runs, and runs as some encoders write them, which cover each row's padding too: what a run gives past the end
// of its row is dropped.
inline std::vector<RunLengthPicture> WholeRunLengthPictures() {
    return {
        {"RLE8", RunLengthFile(BI_RLE8, kWholeRle8), kRunsPicture},
        {"RLE4", RunLengthFile(BI_RLE4, kWholeRle4), kRunsPicture},
        {"RLE8 run past the row", RunLengthFile(BI_RLE8, "\2\3\5\4\0\0"s + "\0\4\1\1\2\2"s + "\0\1"s), kRunsPicture},
        {"RLE8 absolute run past the row", RunLengthFile(BI_RLE8, "\2\3\2\4\0\0"s + "\0\6\1\1\2\2\2\2"s + "\0\1"s),
         kRunsPicture},
        {"RLE8 runs after the row is full",
         RunLengthFile(BI_RLE8, "\2\3\2\4\3\1\0\3\1\1\1\0\0\0"s + "\0\4\1\1\2\2"s + "\0\1"s), kRunsPicture},
        {"RLE4 run past the row", RunLengthFile(BI_RLE4, "\2\x33\5\x44\0\0"s + "\0\4\x11\x22"s + "\0\1"s),
         kRunsPicture},
        {"RLE4 absolute run past the row",
         RunLengthFile(BI_RLE4, "\2\x33\2\x44\0\0"s + "\0\7\x11\x22\x22\x20"s + "\0\1"s), kRunsPicture},
        {"RLE8 one pixel wide, its run four pixels long",
         BitmapFile(InfoHeader(1, 1, 8, BI_RLE8, 6, 1) + Dwords({0xFF0000}), "\4\0\0\0\0\1"s),
         {RGB(255, 0, 0)}},
    };
}

struct DamagedPicture {
    const char* damage;
    std::string file;
};

inline std::string SampleJpeg() {
    return FileContent(SourcePath("tests/pictures/data/quadrants.jpg"));
}

// The sample with its frame header claiming another size.
inline std::string JpegClaiming(unsigned width, unsigned height) {
    std::string data = SampleJpeg();
    const size_t frame = data.find("\xFF\xC0"s);
    for (const auto& [at, value] : {std::pair(frame + 5, height), std::pair(frame + 7, width)}) {
        data[at] = static_cast<char>(value >> 8);
        data[at + 1] = static_cast<char>(value);
    }
    return data;
}

// The sample's scan, cut or overwritten from its middle on, and followed by the end marker.
inline std::string JpegWithScan(const std::string& tail) {
    const std::string whole = SampleJpeg();
    const size_t scan = whole.find("\xFF\xDA"s);
    const size_t scanData = scan + 2 + (static_cast<BYTE>(whole[scan + 2]) << 8 | static_cast<BYTE>(whole[scan + 3]));
    const size_t middle = (scanData + whole.size()) / 2;
    return whole.substr(0, middle) + tail + "\xFF\xD9"s;
}

// The segments with this marker dropped from the part before the scan.
inline std::string WithoutSegments(const std::string& jpeg, char marker) {
    std::string kept = jpeg.substr(0, 2);
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at + 1] != '\xDA') {
        const size_t length = 2 + (static_cast<BYTE>(jpeg[at + 2]) << 8 | static_cast<BYTE>(jpeg[at + 3]));
        if (jpeg[at + 1] != marker) kept += jpeg.substr(at, length);
        at += length;
    }
    return kept + jpeg.substr(at);
}

// Arithmetic coding uses no Huffman tables.
inline std::string ArithmeticJpegWithScan(const std::string& tail) {
    std::string data = WithoutSegments(JpegWithScan(tail), '\xC4');
    data[data.find("\xFF\xC0"s) + 1] = '\xC9';
    return data;
}

inline std::string Repeated(const std::string& part, int times) {
    std::string whole;
    while (times-- > 0) whole += part;
    return whole;
}

// Without its last bytes.
inline std::string Cut(const std::string& data, size_t bytes) {
    return data.substr(0, data.size() - bytes);
}

namespace tiff {

constexpr WORD kImageWidth = 256, kImageLength = 257, kBitsPerSample = 258, kCompression = 259,
               kPhotometricInterpretation = 262, kStripOffsets = 273, kSamplesPerPixel = 277, kRowsPerStrip = 278,
               kStripByteCounts = 279, kTileWidth = 322, kTileLength = 323, kTileOffsets = 324, kTileByteCounts = 325;
constexpr WORD kShort = 3, kLong = 4;
constexpr DWORD kUncompressed = 1, kRgb = 2;

struct Field {
    WORD tag;
    WORD type;
    std::vector<DWORD> values;
    // Its values count from the start of the pixels.
    bool inPixels = false;
};

// A little-endian file: its directory first, then the values that do not fit in it, then the pixels.
inline std::string File(const std::vector<Field>& fields, const std::string& pixels) {
    constexpr DWORD kDirectoryAt = 8, kEntrySize = 12, kInlineSize = 4;
    const auto valuesSize = [](const Field& field) { return (field.type == kShort ? 2 : 4) * field.values.size(); };
    const auto outsideAt = static_cast<DWORD>(kDirectoryAt + 2 + kEntrySize * fields.size() + 4);
    DWORD pixelsAt = outsideAt;
    for (const Field& field : fields) pixelsAt += valuesSize(field) > kInlineSize ? valuesSize(field) : 0;

    std::string directory = "II*\0"s + BytesOf(kDirectoryAt) + BytesOf(static_cast<WORD>(fields.size()));
    std::string outside;
    for (const Field& field : fields) {
        std::string values;
        for (DWORD value : field.values) {
            value += field.inPixels ? pixelsAt : 0;
            values += field.type == kShort ? BytesOf(static_cast<WORD>(value)) : BytesOf(value);
        }
        directory += BytesOf(field.tag) + BytesOf(field.type) + BytesOf(static_cast<DWORD>(field.values.size()));
        if (values.size() <= kInlineSize) {
            directory += values + std::string(kInlineSize - values.size(), '\0');
        } else {
            directory += BytesOf(static_cast<DWORD>(outsideAt + outside.size()));
            outside += values;
        }
    }
    return directory + Dwords({0}) + outside + pixels;
}

// Uncompressed, 32 by 16: red on the left and blue on the right.
constexpr DWORD kWidth = 32, kHeight = 16, kHalf = kWidth / 2;
inline std::string Rgb(COLORREF colour, DWORD pixels) {
    return Repeated({static_cast<char>(GetRValue(colour)), static_cast<char>(GetGValue(colour)),
                     static_cast<char>(GetBValue(colour))},
                    static_cast<int>(pixels));
}
inline const std::vector<COLORREF> kPicture = [] {
    std::vector<COLORREF> pixels;
    for (DWORD y = 0; y < kHeight; ++y) {
        pixels.insert(pixels.end(), kHalf, RGB(255, 0, 0));
        pixels.insert(pixels.end(), kHalf, RGB(0, 0, 255));
    }
    return pixels;
}();

// In the order of their tags; a field of `layout` comes before a common one with the same tag.
inline std::vector<Field> Fields(std::vector<Field> layout) {
    std::vector<Field> fields = std::move(layout);
    fields.insert(fields.end(), {{kImageWidth, kShort, {kWidth}},
                                 {kImageLength, kShort, {kHeight}},
                                 {kBitsPerSample, kShort, {8, 8, 8}},
                                 {kCompression, kShort, {kUncompressed}},
                                 {kPhotometricInterpretation, kShort, {kRgb}},
                                 {kSamplesPerPixel, kShort, {3}}});
    std::ranges::stable_sort(fields, {}, &Field::tag);
    return fields;
}

// Strips of `rows` rows each, of which the first `listed` are named; the last one named claims `beyond` bytes more
// than the file has.
inline std::string Striped(DWORD rows, DWORD listed, DWORD beyond = 0, std::vector<Field> more = {}) {
    const DWORD stripSize = rows * kWidth * 3;
    std::vector<DWORD> offsets, sizes;
    for (DWORD strip = 0; strip < listed; ++strip) {
        offsets.push_back(strip * stripSize);
        sizes.push_back(stripSize);
    }
    const std::string pixels = Repeated(Rgb(RGB(255, 0, 0), kHalf) + Rgb(RGB(0, 0, 255), kHalf), kHeight);
    sizes.back() += static_cast<DWORD>(pixels.size() - offsets.back() - sizes.back()) + beyond;
    more.insert(more.end(), {{kStripOffsets, kLong, offsets, /*inPixels=*/true},
                             {kRowsPerStrip, kShort, {rows}},
                             {kStripByteCounts, kLong, sizes}});
    return File(Fields(std::move(more)), pixels);
}

// Tiles of 16 by 16, of which the first `listed` are named; the last one named claims `beyond` bytes more than the
// file has.
inline std::string Tiled(DWORD listed, DWORD beyond = 0) {
    const DWORD tileSize = kHalf * kHeight * 3;
    std::vector<DWORD> offsets, sizes;
    for (DWORD tile = 0; tile < listed; ++tile) {
        offsets.push_back(tile * tileSize);
        sizes.push_back(tileSize);
    }
    sizes.back() += beyond;
    return File(Fields({{kTileWidth, kShort, {kHalf}},
                        {kTileLength, kShort, {kHeight}},
                        {kTileOffsets, kLong, offsets, /*inPixels=*/true},
                        {kTileByteCounts, kLong, sizes}}),
                Rgb(RGB(255, 0, 0), kHalf * kHeight) + Rgb(RGB(0, 0, 255), kHalf * kHeight));
}

// Where the fields of a little-endian file's first directory lie.
struct Directory {
    static constexpr size_t kEntrySize = 12;
    size_t at = 0;
    std::vector<std::pair<WORD, size_t>> entries;  // tag, and where its entry starts
    size_t End() const { return at + 2 + entries.size() * kEntrySize; }
};

inline Directory FirstDirectory(const std::string& file) {
    DWORD at = 0;
    std::memcpy(&at, file.data() + 4, sizeof at);
    WORD count = 0;
    std::memcpy(&count, file.data() + at, sizeof count);
    Directory directory{.at = at};
    for (size_t entry = at + 2; entry < at + 2 + count * Directory::kEntrySize; entry += Directory::kEntrySize) {
        WORD tag = 0;
        std::memcpy(&tag, file.data() + entry, sizeof tag);
        directory.entries.emplace_back(tag, entry);
    }
    return directory;
}

// A little-endian file with one field left out of its first directory, which keeps its place and its other values.
inline std::string WithoutField(std::string file, WORD tag) {
    const Directory directory = FirstDirectory(file);
    for (const auto& [found, entry] : directory.entries) {
        if (found != tag) continue;
        const size_t next = entry + Directory::kEntrySize, end = directory.End() + 4;
        file.replace(entry, end - entry, file.substr(next, end - next) + std::string(Directory::kEntrySize, '\0'));
        file.replace(directory.at, sizeof(WORD), BytesOf(static_cast<WORD>(directory.entries.size() - 1)));
        break;
    }
    return file;
}

}  // namespace tiff

inline std::vector<DamagedPicture> DamagedPictures() {
    return {
        {"RLE8 delta beyond the picture", RunLengthFile(BI_RLE8, "\2\3\2\4\0\0"s + "\0\2\0\5"s + "\0\1"s)},
        {"RLE8 absolute run cut short", RunLengthFile(BI_RLE8, "\2\3\2\4\0\0"s + "\0\4\1\1"s)},
        {"RLE8 runs that end before the picture", RunLengthFile(BI_RLE8, "\2\3\2\4\0\0"s)},
        {"RLE8 runs shorter than the header says", RunLengthFile(BI_RLE8, kWholeRle8, 200)},
        {"RLE4 runs that end in an absolute run", RunLengthFile(BI_RLE4, "\2\x33\2\x44\0\0"s + "\0\4"s)},
        {"RLE8 with its top row first",
         BitmapFile(InfoHeader(4, -2, 8, BI_RLE8, static_cast<DWORD>(kWholeRle8.size()), 5) + RunsColourTable(),
                    kWholeRle8)},
        {"BMP whose header is nearly 4 GB long",
         BitmapFile(HeaderSized(InfoHeader(2, 2, 24, BI_RGB), 0xFFFFFFF2), std::string(16, '\x40'))},
        {"JPEG scan that ends early", JpegWithScan("")},
        {"JPEG scan of codes that no table holds", JpegWithScan(Repeated("\xFF\0"s, 20))},
        {"JPEG without Huffman tables, scan that ends early", WithoutSegments(JpegWithScan(""), '\xC4')},
        {"JPEG arithmetic-coded scan that ends early", ArithmeticJpegWithScan("")},
        {"GIF cut before the end of its image data",
         Cut(FileContent(SourcePath("tests/pictures/data/transparent.gif")), 2)},
        {"TIFF with fewer strips than its height needs", tiff::Striped(4, 2)},
        {"TIFF strip that ends beyond the data", tiff::Striped(16, 1, 1000)},
        {"TIFF cut in its last strip", Cut(tiff::Striped(4, 4), 200)},
        {"TIFF with fewer tiles than its width needs", tiff::Tiled(1)},
        {"TIFF tile that ends beyond the data", tiff::Tiled(2, 1000)},
        {"TIFF without byte counts, cut in its strip",
         Cut(tiff::WithoutField(tiff::Striped(16, 1), tiff::kStripByteCounts), 200)},
        {"TIFF whose height is given twice, the taller first",
         tiff::Striped(16, 1, 0, {{tiff::kImageLength, tiff::kShort, {1000}}})},
    };
}

}  // namespace test
