// Pictures of many pixels in few bytes, written here: flat grey JPEGs whose scans are chosen by the caller, GIFs of
// solid frames, and Targa pictures of one colour in runs. Each scan or frame costs a reader the work of all its pixels,
// however short it is.
#pragma once

#include <windows.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace test {

using namespace std::string_literals;

namespace jpeg {

// One scan's band of coefficients and its bit positions, as the scan header gives them.
struct Band {
    int start;
    int end;
    int high;
    int low;
};

// What an encoder writes for a grey picture by default: the DC coefficients and the first AC ones first, each at
// reduced precision, then one bit of each at a time.
inline const std::vector<Band> kUsualProgression = {{0, 0, 0, 1},  {1, 5, 0, 2}, {6, 63, 0, 2},
                                                    {1, 63, 2, 1}, {0, 0, 1, 0}, {1, 63, 1, 0}};

class BitWriter {
public:
    void Put(unsigned value, int count) {
        while (count-- > 0) {
            m_byte = static_cast<uint8_t>(m_byte << 1 | (value >> count & 1));
            if (++m_filled == 8) Flush();
        }
    }

    // The last byte is filled with ones, and a byte 0xFF is followed by a zero so that it reads as no marker.
    std::string Finish() {
        while (m_filled != 0) Put(1, 1);
        return std::move(m_bytes);
    }

private:
    void Flush() {
        m_bytes += static_cast<char>(m_byte);
        if (m_byte == 0xFF) m_bytes += '\0';
        m_byte = 0;
        m_filled = 0;
    }

    std::string m_bytes;
    uint8_t m_byte = 0;
    int m_filled = 0;
};

inline std::string Segment(uint8_t marker, const std::string& content) {
    const size_t length = content.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)} +
           content;
}

// The DC table has one code, "0", for a difference of nothing. The AC table gives "0" to the end of a block and
// "1" and four bits to each longer run of ended blocks.
inline std::string Tables() {
    constexpr int kLongestRun = 14;
    std::string dc = std::string(1, '\x00') + '\x01' + std::string(15, '\0') + '\x00';
    std::string ac =
        std::string(1, '\x10') + '\x01' + std::string(3, '\0') + static_cast<char>(kLongestRun) + std::string(11, '\0');
    for (int run = 0; run <= kLongestRun; ++run) ac += static_cast<char>(run << 4);
    return Segment(0xDB, std::string(1, '\0') + std::string(64, '\x01')) + Segment(0xC4, dc + ac);
}

inline std::string Frame(uint8_t kind, int width, int height) {
    return Segment(
        kind, std::string{'\x08', static_cast<char>(height >> 8), static_cast<char>(height),
                          static_cast<char>(width >> 8), static_cast<char>(width), '\x01', '\x01', '\x11', '\x00'});
}

inline std::string ScanHeader(const Band& band) {
    return Segment(0xDA, std::string{'\x01', '\x01', '\x00', static_cast<char>(band.start), static_cast<char>(band.end),
                                     static_cast<char>(band.high << 4 | band.low)});
}

// Every block ends at once, in runs of as many blocks as one code can count.
inline void EndBlocks(BitWriter& bits, size_t blocks) {
    constexpr size_t kMostInRun = (size_t{1} << 15) - 1;
    while (blocks > 0) {
        const size_t run = std::min(blocks, kMostInRun);
        const int size = std::bit_width(run) - 1;
        if (size == 0) {
            bits.Put(0, 1);
        } else {
            bits.Put(1, 1);
            bits.Put(static_cast<unsigned>(size - 1), 4);
            bits.Put(static_cast<unsigned>(run - (size_t{1} << size)), size);
        }
        blocks -= run;
    }
}

inline size_t BlockCount(int width, int height) {
    return size_t{(width + 7u) / 8} * ((height + 7u) / 8);
}

// A flat mid-grey progressive picture, coded in these scans.
inline std::string Progressive(int width, int height, const std::vector<Band>& scans) {
    std::string file = "\xFF\xD8"s + Tables() + Frame(0xC2, width, height);
    const size_t blocks = BlockCount(width, height);
    for (const Band& band : scans) {
        BitWriter bits;
        if (band.start == 0) {
            for (size_t block = 0; block < blocks; ++block) bits.Put(0, 1);
        } else {
            EndBlocks(bits, blocks);
        }
        file += ScanHeader(band) + bits.Finish();
    }
    return file + "\xFF\xD9"s;
}

// A flat mid-grey picture in one sequential scan.
inline std::string Baseline(int width, int height) {
    BitWriter bits;
    for (size_t block = 0, blocks = BlockCount(width, height); block < blocks; ++block) bits.Put(0, 2);
    return "\xFF\xD8"s + Tables() + Frame(0xC0, width, height) + ScanHeader({0, 63, 0, 0}) + bits.Finish() +
           "\xFF\xD9"s;
}

}  // namespace jpeg

namespace gif {

// Red, then blue.
inline const std::vector<COLORREF> kFrameColours = {RGB(255, 0, 0), RGB(0, 0, 255)};

// The codes of a frame of one colour. With every pixel alike, each code that the table gains is one pixel longer
// than the one before.
inline std::string SolidFrameCodes(uint8_t index, size_t pixels) {
    constexpr int kMinimumCodeSize = 2;
    constexpr unsigned kClear = 1u << kMinimumCodeSize, kEnd = kClear + 1, kFirstFree = kClear + 2;
    constexpr unsigned kTableSize = 1u << 12;
    std::string bytes;
    uint32_t pending = 0;
    int pendingBits = 0;
    int codeSize = kMinimumCodeSize + 1;
    const auto put = [&](unsigned code) {
        pending |= code << pendingBits;
        for (pendingBits += codeSize; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
            bytes += static_cast<char>(pending);
    };
    const auto codeOf = [&](size_t length) -> unsigned {
        return length == 1 ? index : kFirstFree + static_cast<unsigned>(length) - 2;
    };

    put(kClear);
    unsigned next = kFirstFree;
    size_t longest = 1;
    size_t current = 1;
    size_t left = pixels - 1;
    while (left > 0) {
        const size_t extended = std::min(left, longest - current);
        current += extended;
        left -= extended;
        if (left == 0) break;
        put(codeOf(current));
        longest = current + 1;
        if (++next > (1u << codeSize)) ++codeSize;
        // As encoders do, the table starts again before its last code, which some decoders would write over.
        if (next == kTableSize - 1) {
            put(kClear);
            next = kFirstFree;
            codeSize = kMinimumCodeSize + 1;
            longest = 1;
        }
        current = 1;
        --left;
    }
    put(codeOf(current));
    put(kEnd);
    if (pendingBits > 0) bytes += static_cast<char>(pending);

    std::string blocks(1, static_cast<char>(kMinimumCodeSize));
    for (size_t at = 0; at < bytes.size(); at += 255) {
        const std::string block = bytes.substr(at, 255);
        blocks += static_cast<char>(block.size()) + block;
    }
    return blocks + '\0';
}

inline std::string Little16(int value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

// The file's header and its logical screen, whose colour table is kFrameColours.
inline std::string Screen(int width, int height, uint8_t backgroundIndex = 0) {
    std::string screen =
        "GIF89a"s + Little16(width) + Little16(height) + "\x80"s + static_cast<char>(backgroundIndex) + '\0';
    for (const COLORREF colour : kFrameColours) {
        screen += {static_cast<char>(GetRValue(colour)), static_cast<char>(GetGValue(colour)),
                   static_cast<char>(GetBValue(colour))};
    }
    return screen;
}

// An image of the colour of kFrameColours at `index`.
inline std::string SolidImage(const RECT& place, uint8_t index) {
    const int width = place.right - place.left, height = place.bottom - place.top;
    return "\x2C"s + Little16(place.left) + Little16(place.top) + Little16(width) + Little16(height) + '\0' +
           SolidFrameCodes(index, size_t(width) * height);
}

// `frames` images that fill the screen, each of one colour of kFrameColours in turn.
inline std::string SolidFrames(int width, int height, int frames) {
    std::string file = Screen(width, height);
    for (int frame = 0; frame < frames; ++frame)
        file += SolidImage({0, 0, width, height}, static_cast<uint8_t>(frame % kFrameColours.size()));
    return file + ';';
}

}  // namespace gif

namespace targa {

// One colour in runs of as many pixels as a packet repeats. `pixel` is one pixel as the file holds it: a grey level,
// or blue, green and red. The bottom row comes first.
inline std::string Solid(int width, int height, const std::string& pixel) {
    constexpr char kRunLengthGrey = 11, kRunLengthColour = 10;
    constexpr size_t kMostInPacket = 128;
    const char kind = pixel.size() == 1 ? kRunLengthGrey : kRunLengthColour;
    std::string file = "\0\0"s + kind + std::string(9, '\0') + gif::Little16(width) + gif::Little16(height) +
                       static_cast<char>(pixel.size() * 8) + '\0';
    const std::string packet = static_cast<char>(0x80 | (kMostInPacket - 1)) + pixel;
    for (size_t left = size_t(width) * height; left > 0; left -= std::min(left, kMostInPacket)) file += packet;
    return file;
}

}  // namespace targa

}  // namespace test
