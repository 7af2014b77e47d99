// Small pictures made in the test, whole or damaged in one way each, for every decoder that reads them.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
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

inline std::vector<DamagedPicture> DamagedPictures() {
    return {
        {"RLE8 run beyond the row", RunLengthFile(BI_RLE8, "\5\3\0\0"s + "\0\4\1\1\2\2"s + "\0\1"s)},
        {"RLE8 absolute run beyond the row", RunLengthFile(BI_RLE8, "\2\3\2\4\0\0"s + "\0\6\1\1\2\2\2\2"s + "\0\1"s)},
        {"RLE8 delta beyond the picture", RunLengthFile(BI_RLE8, "\2\3\2\4\0\0"s + "\0\2\0\5"s + "\0\1"s)},
        {"RLE8 absolute run cut short", RunLengthFile(BI_RLE8, "\2\3\2\4\0\0"s + "\0\4\1\1"s)},
        {"RLE8 runs that end before the picture", RunLengthFile(BI_RLE8, "\2\3\2\4\0\0"s)},
        {"RLE8 runs shorter than the header says", RunLengthFile(BI_RLE8, kWholeRle8, 200)},
        {"RLE4 run beyond the row", RunLengthFile(BI_RLE4, "\5\x33\0\0"s + "\0\4\x11\x22"s + "\0\1"s)},
        {"RLE4 runs that end in an absolute run", RunLengthFile(BI_RLE4, "\2\x33\2\x44\0\0"s + "\0\4"s)},
        {"JPEG scan that ends early", JpegWithScan("")},
        {"JPEG scan of codes that no table holds", JpegWithScan(Repeated("\xFF\0"s, 20))},
        {"JPEG without Huffman tables, scan that ends early", WithoutSegments(JpegWithScan(""), '\xC4')},
        {"JPEG arithmetic-coded scan that ends early", ArithmeticJpegWithScan("")},
    };
}

}  // namespace test
