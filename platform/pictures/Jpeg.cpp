// JPEG pictures are read through the system codec, after their own structure is checked: the codec unpacks the frame
// at whatever size its header claims, and it fills a scan that ends early with grey and reports success. Each scan
// costs the codec, as it costs the walk here, the work of all the blocks that it covers, however few bytes it has; so
// no scan may code again what an earlier one coded, and the scans together may cover each block only a few times.
#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <vector>

#include "platform/pictures/Decoders.h"

namespace pictures {
namespace {

constexpr uint8_t kMarker = 0xFF;
// Inside a scan, 0xFF followed by this byte stands for a data byte of 0xFF, which would otherwise
// read as the start of a marker.
constexpr uint8_t kStuffedZero = 0x00;
constexpr uint8_t kBaseline = 0xC0;
constexpr uint8_t kExtended = 0xC1;
constexpr uint8_t kProgressive = 0xC2;
constexpr uint8_t kHuffmanTables = 0xC4;
constexpr uint8_t kJpgExtension = 0xC8;
constexpr uint8_t kArithmeticConditioning = 0xCC;
constexpr uint8_t kFirstFrameKind = 0xC0;
constexpr uint8_t kLastFrameKind = 0xCF;
constexpr uint8_t kFirstRestart = 0xD0;
constexpr uint8_t kRestartCount = 8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kRestartInterval = 0xDD;
constexpr uint8_t kTemporary = 0x01;

constexpr int kBlockSide = 8;
constexpr int kCoefficients = 64;
constexpr int kLastCoefficient = kCoefficients - 1;
// A coefficient's bits are coded from this position down; one scan may code several at once, a later one only the next.
constexpr int kHighestBitPosition = 13;
// It lies below the bit positions, because 0 already has a meaning: a coefficient that is coded
// down to its last bit.
constexpr int kNotCoded = -1;
// An encoder's usual progression covers each block about six times; twice that is allowed.
constexpr size_t kMostScansOfEachBlock = 12;
constexpr int kMostComponents = 4;
constexpr int kMostSampling = 4;
constexpr int kTableSlots = 4;
constexpr int kLongestCode = 16;
// With a size of zero, a run of 15 stands for sixteen zeros and the block goes on; a shorter run
// with a size of zero ends the band.
constexpr int kZeroRun = 15;

// The coefficients from `first` to `last`.
uint64_t BandMask(int first, int last) {
    // Bit k stands for coefficient k, so the band from 1 to 5 gives 0x3E. The last coefficient is
    // a case of its own, because shifting a 64-bit value by 64 is undefined.
    const uint64_t upTo = last == kLastCoefficient ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
    return upTo & ~((uint64_t{1} << first) - 1);
}

bool IsRestart(uint8_t marker) {
    return marker >= kFirstRestart && marker < kFirstRestart + kRestartCount;
}

bool IsStandalone(uint8_t marker) {
    return marker == kTemporary || IsRestart(marker);
}

// The frame markers run from 0xC0 to 0xCF, but three values in that range begin other segments and
// must not be read as frames.
bool IsFrame(uint8_t marker) {
    return marker >= kFirstFrameKind && marker <= kLastFrameKind && marker != kHuffmanTables &&
           marker != kJpgExtension && marker != kArithmeticConditioning;
}

// A byte that holds two 4-bit fields, such as a run and a size, or two table slots.
int HighNibble(unsigned byte) {
    return static_cast<int>(byte >> 4);
}

int LowNibble(unsigned byte) {
    return static_cast<int>(byte & 0xF);
}

// Does no check of its own: the caller must know that both bytes are there.
unsigned BigEndian16(Data data, size_t at) {
    return data[at] << 8 | data[at + 1];
}

// Rounds up twice, first to whole samples and then to whole blocks. A width of 100 at a share of 1
// in 2 gives 50 samples and so 7 blocks; at 2 in 2 it gives 13.
size_t Blocks(int64_t pixels, int share, int most) {
    const int64_t sampled = (pixels * share + most - 1) / most;
    return static_cast<size_t>((sampled + kBlockSide - 1) / kBlockSide);
}

// Codes are not stored but follow from the counts: `counts[n]` is how many are n bits long, with
// entry 0 unused, and `symbols` lists their meanings in code order. The counts may add up to 256
// at most, or DecodeSymbol would read past the symbols.
struct HuffmanTable {
    bool defined = false;
    std::array<uint8_t, kLongestCode + 1> counts{};
    std::array<uint8_t, 256> symbols{};
};

// The sampling factors `across` and `down` count against the largest in the frame. The two block
// counts are those of a scan of this component alone, which leaves out the padding blocks that
// fill up the units of an interleaved scan.
struct Component {
    uint8_t id = 0;
    int across = 1;
    int down = 1;
    size_t blocksWide = 0;
    size_t blocksHigh = 0;
    // For each coefficient, the lowest bit position that a scan has coded so far.
    std::array<int, kCoefficients> codedDownTo = MakeNotCoded();
    // For each block of a progressive picture, the coefficients that an earlier scan made non-zero.
    std::vector<uint64_t> nonZero;

    static std::array<int, kCoefficients> MakeNotCoded() {
        std::array<int, kCoefficients> bits;
        bits.fill(kNotCoded);
        return bits;
    }
};

struct Frame {
    bool walkable = false;
    bool progressive = false;
    int mostAcross = 1;
    int mostDown = 1;
    // An interleaved scan goes through units, and a unit holds `across` times `down` blocks of
    // each component in the scan.
    size_t unitsWide = 0;
    size_t unitsHigh = 0;
    // As many as a scan of all the components covers.
    size_t blocks = 0;
    std::vector<Component> components;
};

// Points into the checker's own components and tables, so it must not outlive the ReadScan call
// that fills it. The defaults suit a sequential picture, whose scans code the whole block at full
// precision.
struct Scan {
    std::vector<Component*> components;
    std::vector<const HuffmanTable*> dcTables;
    std::vector<const HuffmanTable*> acTables;
    int start = 0;
    int end = kLastCoefficient;
    int high = 0;
    int low = 0;
};

// The entropy-coded bits of a scan, which end at the first marker that is not a restart.
class ScanBits {
public:
    ScanBits(Data data, size_t at) : m_data(data), m_at(at) {}

    bool Bit(unsigned& bit) {
        if (m_left == 0 && !Load()) return false;
        // Bits are taken from the top of the byte down.
        bit = m_byte >> --m_left & 1;
        return true;
    }

    bool Bits(int count, unsigned& value) {
        value = 0;
        // The loop's step shifts in the bit just read, so the first one ends up highest: 1, 0, 1
        // gives 5.
        for (unsigned bit = 0; count-- > 0; value = value << 1 | bit) {
            if (!Bit(bit)) return false;
        }
        return true;
    }

    // The size may come from a table in the file and be as large as 255. That is harmless here,
    // since the bits are read one at a time and the value, which has lost its early bits by then,
    // is dropped.
    bool Skip(int count) {
        unsigned ignored = 0;
        return Bits(count, ignored);
    }

    // The encoder pads the byte, then writes the restart marker of this number.
    bool Restart(unsigned number) {
        // What is left of the current byte is padding. The marker must follow at once, apart from
        // repeated 0xFF fill bytes; more data in its place means that the scan has lost step, and
        // the walk fails.
        m_left = 0;
        while (m_at + 1 < m_data.size() && m_data[m_at] == kMarker && m_data[m_at + 1] == kMarker) ++m_at;
        if (m_at + 1 >= m_data.size() || m_data[m_at] != kMarker || m_data[m_at + 1] != kFirstRestart + number)
            return false;
        m_at += 2;
        return true;
    }

    // Lies after the last byte loaded, even if some of that byte's bits were not used.
    size_t Next() const { return m_at; }

private:
    bool Load() {
        if (m_at >= m_data.size()) return false;
        // A marker is not consumed, so once the bits run out, each further attempt to load fails
        // as well and the position stays on the marker.
        if (m_data[m_at] == kMarker && (m_at + 1 >= m_data.size() || m_data[m_at + 1] != kStuffedZero)) return false;
        m_byte = m_data[m_at];
        m_at += m_byte == kMarker ? 2 : 1;
        m_left = 8;
        return true;
    }

    Data m_data;
    size_t m_at;
    unsigned m_byte = 0;
    int m_left = 0;
};

// False for a code that the table does not hold, as for bits that run out.
bool DecodeSymbol(ScanBits& bits, const HuffmanTable& table, unsigned& symbol) {
    // `first` is the lowest code of the current length and `index` the place of its symbol; `code`
    // is never below `first`. With the counts 0, 1, 5 and the bits 1, 0, 0, nothing matches at
    // lengths 1 and 2. At length 3, `code` is 4, `first` is 2 and `index` is 1, so the symbol is
    // number 1 + 4 - 2 = 3.
    int code = 0;
    int first = 0;
    int index = 0;
    for (int length = 1; length <= kLongestCode; ++length) {
        unsigned bit = 0;
        if (!bits.Bit(bit)) return false;
        code |= static_cast<int>(bit);
        const int count = table.counts[length];
        if (code - count < first) {
            symbol = table.symbols[index + code - first];
            return true;
        }
        index += count;
        first = (first + count) << 1;
        code <<= 1;
    }
    return false;
}

// A coefficient's size in bits, then that many bits.
bool SkipCoefficient(ScanBits& bits, const HuffmanTable& table) {
    unsigned size = 0;
    return DecodeSymbol(bits, table, size) && bits.Skip(static_cast<int>(size));
}

// Follows the symbols just far enough to know how many bits the block takes; the values themselves
// are dropped.
bool SkipSequentialBlock(ScanBits& bits, const HuffmanTable& dc, const HuffmanTable& ac) {
    if (!SkipCoefficient(bits, dc)) return false;
    for (int k = 1; k <= kLastCoefficient; ++k) {
        unsigned symbol = 0;
        if (!DecodeSymbol(bits, ac, symbol)) return false;
        const int run = HighNibble(symbol);
        const int size = LowNibble(symbol);
        if (size == 0 && run != kZeroRun) break;
        // The run steps over the zeros and the loop's own step over the coefficient after them, so
        // 0xF0 moves on by sixteen. A run that leads past the last coefficient simply ends the
        // block.
        k += run;
        if (!bits.Skip(size)) return false;
    }
    return true;
}

// Walks the blocks of one progressive scan. A run of ended bands reaches over several blocks, so
// one object has to serve the whole scan, and its blocks must be visited in order. The AC methods
// also update the caller's mask of non-zero coefficients, on which the length of later refining
// scans depends.
class ProgressiveBlocks {
public:
    ProgressiveBlocks(ScanBits& bits, const Scan& scan) : m_bits(bits), m_scan(scan) {}

    // A run of ended bands does not reach across a restart marker.
    void Restart() { m_endOfBands = 0; }

    // The first scan codes a size and its bits; a refining one has a single plain bit for each
    // block.
    bool Dc(const HuffmanTable& table) { return m_scan.high == 0 ? SkipCoefficient(m_bits, table) : m_bits.Skip(1); }

    bool FirstAc(uint64_t& nonZero) {
        // The block lies in a run that an earlier one began and has no bits of its own.
        if (m_endOfBands > 0) return --m_endOfBands, true;
        for (int k = m_scan.start; k <= m_scan.end; ++k) {
            unsigned symbol = 0;
            if (!DecodeSymbol(m_bits, *m_scan.acTables[0], symbol)) return false;
            const int run = HighNibble(symbol);
            const int size = LowNibble(symbol);
            if (size == 0 && run != kZeroRun) return StartEndOfBands(run);
            k += run;
            // The run can carry `k` as far as 63 + 15 = 78, and a shift by 64 or more would be
            // undefined. For the symbol 0x23 at `k` = 1, coefficient 3 is marked and three bits
            // are skipped.
            if (size != 0 && k <= kLastCoefficient) nonZero |= uint64_t{1} << k;
            if (!m_bits.Skip(size)) return false;
        }
        return true;
    }

    // Each coefficient that is already non-zero takes a correction bit wherever the scan passes it.
    bool RefineAc(uint64_t& nonZero) {
        int k = m_scan.start;
        for (; m_endOfBands == 0 && k <= m_scan.end; ++k) {
            unsigned symbol = 0;
            if (!DecodeSymbol(m_bits, *m_scan.acTables[0], symbol)) return false;
            int zeros = HighNibble(symbol);
            const bool newCoefficient = LowNibble(symbol) != 0;
            // The sign of the new coefficient. Its size needs no bits, as a refining scan adds one
            // bit position.
            if (newCoefficient && !m_bits.Skip(1)) return false;
            if (!newCoefficient && zeros != kZeroRun) {
                if (!StartEndOfBands(zeros)) return false;
                // StartEndOfBands leaves out the current block. It is counted in again here, so
                // that the code below the loop treats it like the other blocks of the run and then
                // takes it off.
                ++m_endOfBands;
                break;
            }
            // The run counts just the coefficients that are still zero. With a run of 1,
            // coefficient 1 non-zero and 2 and 3 zero, the first costs a correction bit, the
            // second uses up the run and the third is where the new coefficient goes.
            for (; k <= m_scan.end; ++k) {
                if (nonZero >> k & 1) {
                    if (!m_bits.Skip(1)) return false;
                } else if (--zeros < 0) {
                    break;
                }
            }
            // The mark is set after the pass, so the new coefficient takes no correction bit in
            // the scan that creates it. If the band ran out first, `k` is one past its end, which
            // can be 64.
            if (newCoefficient && k <= kLastCoefficient) nonZero |= uint64_t{1} << k;
        }
        if (m_endOfBands == 0) return true;
        // Unlike in FirstAc, a block whose band has ended still has bits: one correction for each
        // non-zero coefficient from `k` to the end of the band.
        if (k <= m_scan.end && !m_bits.Skip(std::popcount(nonZero & BandMask(k, m_scan.end)))) return false;
        --m_endOfBands;
        return true;
    }

private:
    // This block ends the band, and so do the next ones that the run counts.
    bool StartEndOfBands(int sizeOfCount) {
        unsigned extra = 0;
        if (!m_bits.Bits(sizeOfCount, extra)) return false;
        // A size of 3 and extra bits of 5 make a run of 13 blocks, of which 12 are still to come.
        // The size is 14 at most, since 15 means a run of zeros.
        m_endOfBands = (1u << sizeOfCount) + extra - 1;
        return true;
    }

    ScanBits& m_bits;
    const Scan& m_scan;
    unsigned m_endOfBands = 0;
};

// The tables of the standard's own example, which the codec uses in the first two slots when a file leaves them out.
constexpr size_t kStandardSlots = 2;
constexpr size_t kStandardAcSymbolCount = 162;
constexpr uint8_t kStandardDcCounts[kStandardSlots][kLongestCode] = {{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
                                                                     {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}};
constexpr uint8_t kStandardDcSymbols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr uint8_t kStandardAcCounts[kStandardSlots][kLongestCode] = {
    {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D}, {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77}};
constexpr uint8_t kStandardAcSymbols[kStandardSlots][kStandardAcSymbolCount] = {
    {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71,
     0x14, 0x32, 0x81, 0x91, 0xA1, 0x08, 0x23, 0x42, 0xB1, 0xC1, 0x15, 0x52, 0xD1, 0xF0, 0x24, 0x33, 0x62, 0x72,
     0x82, 0x09, 0x0A, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x34, 0x35, 0x36, 0x37,
     0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59,
     0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x83,
     0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A, 0xA2, 0xA3,
     0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xC2, 0xC3,
     0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xE1, 0xE2,
     0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA},
    {0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22,
     0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xA1, 0xB1, 0xC1, 0x09, 0x23, 0x33, 0x52, 0xF0, 0x15, 0x62, 0x72, 0xD1,
     0x0A, 0x16, 0x24, 0x34, 0xE1, 0x25, 0xF1, 0x17, 0x18, 0x19, 0x1A, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x35, 0x36,
     0x37, 0x38, 0x39, 0x3A, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58,
     0x59, 0x5A, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A,
     0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9A,
     0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA,
     0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA,
     0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA}};

// The standard lists its counts from length 1, so they are copied in one place further on; symbols
// beyond the given ones stay zero and no code leads to them.
HuffmanTable StandardTable(std::span<const uint8_t, kLongestCode> counts, std::span<const uint8_t> symbols) {
    HuffmanTable table{.defined = true};
    std::ranges::copy(counts, table.counts.begin() + 1);
    std::ranges::copy(symbols, table.symbols.begin());
    return table;
}

// Goes through the segments once, from front to back. Tables, restart interval and frame are kept
// as they are met, because a scan is read with whatever was last set before it. Any failure ends
// the whole check, so state that a failed step has half changed is not used again. One object
// checks one picture.
class JpegChecker {
public:
    explicit JpegChecker(Data data) : m_data(data) {
        // The other slots stay undefined until the file fills them, and a file's own tables
        // replace these.
        for (size_t slot = 0; slot < kStandardSlots; ++slot) {
            m_dcTables[slot] = StandardTable(kStandardDcCounts[slot], kStandardDcSymbols);
            m_acTables[slot] = StandardTable(kStandardAcCounts[slot], kStandardAcSymbols[slot]);
        }
    }

    bool IsWholeAndPossible() {
        // The walk begins after the two bytes of the start-of-image marker.
        size_t at = 2;
        while (true) {
            while (at + 1 < m_data.size() && m_data[at] == kMarker && m_data[at + 1] == kMarker) ++at;
            if (at + 1 >= m_data.size() || m_data[at] != kMarker) return false;
            const uint8_t marker = m_data[at + 1];
            at += 2;
            // Running out of data before this marker is a failure, and so is a picture without a
            // scan.
            if (marker == kEndOfImage) return m_scanned;
            if (IsStandalone(marker)) continue;
            if (at + 2 > m_data.size()) return false;
            const size_t length = BigEndian16(m_data, at);
            // The length counts its own two bytes, so 2 is an empty segment and anything less is
            // invalid.
            if (length < 2 || at + length > m_data.size()) return false;
            const Data segment = m_data.subspan(at + 2, length - 2);
            // Moved on before the segment is read: for a scan, `at` must already point to its
            // coded bits, and ReadScan then moves it to the marker after them.
            at += length;
            if (!Segment(marker, segment, at)) return false;
        }
    }

private:
    bool Segment(uint8_t marker, Data segment, size_t& at) {
        if (IsFrame(marker)) return ReadFrame(marker, segment);
        if (marker == kHuffmanTables) return ReadTables(segment);
        // The scan names its components by the ids that the frame gave them, so the frame has to
        // come first.
        if (marker == kStartOfScan) return m_haveFrame && ReadScan(segment, at);
        // Comments, quantization tables, application data and the like do not affect the walk and
        // are stepped over.
        if (marker != kRestartInterval) return true;
        if (segment.size() < 2) return false;
        m_restartInterval = BigEndian16(segment, 0);
        return true;
    }

    bool ReadFrame(uint8_t marker, Data segment) {
        constexpr size_t kComponentsAt = 6, kComponentSize = 3;
        // A second frame is refused; it would add to the components and block counts of the first.
        if (m_haveFrame || segment.size() < kComponentsAt) return false;
        m_haveFrame = true;
        const int64_t height = BigEndian16(segment, 1);
        const int64_t width = BigEndian16(segment, 3);
        const size_t count = segment[5];
        if (!CWinBmp::IsAllowedSize(width, height)) return false;
        if (count == 0 || count > kMostComponents || segment.size() < kComponentsAt + count * kComponentSize)
            return false;

        for (size_t i = 0; i < count; ++i) {
            const uint8_t* entry = &segment[kComponentsAt + i * kComponentSize];
            Component component{.id = entry[0], .across = HighNibble(entry[1]), .down = LowNibble(entry[1])};
            if (component.across < 1 || component.across > kMostSampling || component.down < 1 ||
                component.down > kMostSampling)
                return false;
            m_frame.mostAcross = std::max(m_frame.mostAcross, component.across);
            m_frame.mostDown = std::max(m_frame.mostDown, component.down);
            m_frame.components.push_back(component);
        }
        // This needs a second pass, since a component's size depends on the largest sampling
        // factors, which are known only after the last entry.
        for (Component& component : m_frame.components) {
            component.blocksWide = Blocks(width, component.across, m_frame.mostAcross);
            component.blocksHigh = Blocks(height, component.down, m_frame.mostDown);
        }
        m_frame.unitsWide = Blocks(width, 1, m_frame.mostAcross);
        m_frame.unitsHigh = Blocks(height, 1, m_frame.mostDown);
        // ScanBlocks reads the unit counts, so they must be set by now. A picture of 100 by 100
        // with factors 2x2, 1x1 and 1x1 has 7 by 7 units of 6 blocks each, 294 in all.
        for (const Component& component : m_frame.components)
            m_frame.blocks += ScanBlocks(component, /*interleaved=*/count > 1);
        m_frame.progressive = marker == kProgressive;
        // The scans of arithmetic, lossless and hierarchical pictures are not walked here, so those pictures are
        // refused.
        m_frame.walkable = marker == kBaseline || marker == kExtended || marker == kProgressive;
        return true;
    }

    bool ReadTables(Data segment) {
        constexpr size_t kCountsSize = kLongestCode;
        // One segment may hold several tables, each made of a byte for kind and slot, 16 counts
        // and the symbols. With 12 symbols a table takes 1 + 16 + 12 = 29 bytes.
        for (size_t at = 0; at < segment.size();) {
            const int kind = HighNibble(segment[at]);
            const int slot = LowNibble(segment[at]);
            if (kind > 1 || slot >= kTableSlots || at + 1 + kCountsSize > segment.size()) return false;
            HuffmanTable& table = (kind == 0 ? m_dcTables : m_acTables)[slot];
            size_t symbols = 0;
            for (int length = 1; length <= kLongestCode; ++length)
                symbols += table.counts[length] = segment[at + length];
            at += 1 + kCountsSize;
            if (symbols > table.symbols.size() || at + symbols > segment.size()) return false;
            std::copy_n(&segment[at], symbols, table.symbols.begin());
            table.defined = true;
            at += symbols;
        }
        return true;
    }

    bool ReadScan(Data segment, size_t& at) {
        // The band is the first and last coefficient and the bit positions.
        constexpr size_t kComponentSize = 2, kBandSize = 3;
        if (segment.empty()) return false;
        const size_t count = segment[0];
        if (count == 0 || count > kMostComponents || segment.size() < 1 + count * kComponentSize + kBandSize)
            return false;
        Scan scan;
        bool tablesKnown = true;
        for (size_t i = 0; i < count; ++i) {
            const uint8_t id = segment[1 + i * kComponentSize];
            const uint8_t tables = segment[2 + i * kComponentSize];
            const int dcSlot = HighNibble(tables);
            const int acSlot = LowNibble(tables);
            const auto component = std::ranges::find(m_frame.components, id, &Component::id);
            if (component == m_frame.components.end() || dcSlot >= kTableSlots || acSlot >= kTableSlots) return false;
            // The pointer stays valid because the list of components no longer grows once the
            // frame has been read.
            scan.components.push_back(&*component);
            scan.dcTables.push_back(&m_dcTables[dcSlot]);
            scan.acTables.push_back(&m_acTables[acSlot]);
        }
        const uint8_t* band = &segment[1 + count * kComponentSize];
        if (m_frame.progressive) {
            scan.start = band[0];
            scan.end = band[1];
            scan.high = HighNibble(band[2]);
            scan.low = LowNibble(band[2]);
            // A progressive scan codes either coefficient 0 by itself, for one or more components,
            // or a band of the others for a single component. WalkScan relies on this when it uses
            // one `nonZero` list for an AC scan.
            const bool dc = scan.start == 0;
            if (scan.end > kLastCoefficient || scan.start > scan.end || (dc && scan.end != 0) || (!dc && count != 1))
                return false;
            // Refining coefficient 0 takes plain bits and so needs no table. Other progressive
            // scans need one kind of table, and what the header says of the other kind does not
            // matter.
            const bool refinesDc = dc && scan.high != 0;
            tablesKnown = refinesDc || std::ranges::all_of(dc ? scan.dcTables : scan.acTables, &HuffmanTable::defined);
        } else {
            tablesKnown = std::ranges::all_of(scan.dcTables, &HuffmanTable::defined) &&
                          std::ranges::all_of(scan.acTables, &HuffmanTable::defined);
        }
        m_scanned = true;
        // The order matters: the walk comes last, after the checks that bound its cost, so a scan
        // that is refused for its work is not walked at all.
        if (!m_frame.walkable || !tablesKnown || !CodesOnlyWhatIsNew(scan) || !IsWithinWork(scan) ||
            !WalkScan(scan, at))
            return false;
        return SkipToMarker(at);
    }

    // An interleaved scan covers whole units, padding included. At 100 pixels wide, a component
    // with a factor of 2 out of 2 has 13 blocks in a row by itself but 7 * 2 = 14 in units.
    size_t ScanBlocks(const Component& component, bool interleaved) const {
        if (!interleaved) return component.blocksWide * component.blocksHigh;
        return m_frame.unitsWide * m_frame.unitsHigh * static_cast<size_t>(component.across * component.down);
    }

    // A sequential picture codes each component once, at full precision. A progressive one codes each coefficient
    // first at some precision, and then one bit more in each later scan that covers it.
    static bool CodesOnlyWhatIsNew(const Scan& scan) {
        if (scan.low > kHighestBitPosition || (scan.high != 0 && scan.low != scan.high - 1)) return false;
        for (Component* component : scan.components) {
            for (int k = scan.start; k <= scan.end; ++k) {
                int& coded = component->codedDownTo[k];
                // Also refuses a component that is listed twice in one scan: the first entry has
                // already lowered the position when the second is compared.
                if (coded != (scan.high == 0 ? kNotCoded : scan.high)) return false;
                coded = scan.low;
            }
        }
        return true;
    }

    bool IsWithinWork(const Scan& scan) {
        // Added up before the walk and over all the scans so far. With 294 blocks in the frame the
        // limit is 3528, so a thirteenth scan of all the components is refused.
        for (const Component* component : scan.components) m_work += ScanBlocks(*component, scan.components.size() > 1);
        return m_work <= kMostScansOfEachBlock * m_frame.blocks;
    }

    bool WalkScan(const Scan& scan, size_t& at) {
        ScanBits bits(m_data, at);
        ProgressiveBlocks progressive(bits, scan);
        const bool interleaved = scan.components.size() > 1;
        Component& single = *scan.components[0];
        const size_t units =
            interleaved ? m_frame.unitsWide * m_frame.unitsHigh : single.blocksWide * single.blocksHigh;
        // Made at the first AC scan of the component and kept from then on, because refining scans
        // need the marks of the earlier ones. Such a scan is not interleaved, so there is one
        // entry for each of its blocks.
        if (m_frame.progressive && scan.start > 0 && single.nonZero.empty()) single.nonZero.assign(units, 0);

        unsigned restarts = 0;
        for (size_t unit = 0; unit < units; ++unit) {
            // Restart markers stand between units, not before the first or after the last. Their
            // numbers go from 0 to 7 and begin again.
            if (m_restartInterval != 0 && unit != 0 && unit % m_restartInterval == 0) {
                if (!bits.Restart(restarts++ % kRestartCount)) return false;
                progressive.Restart();
            }
            for (size_t i = 0; i < scan.components.size(); ++i) {
                const Component& component = *scan.components[i];
                const int blocks = interleaved ? component.across * component.down : 1;
                for (int block = 0; block < blocks; ++block) {
                    bool read = false;
                    if (!m_frame.progressive) {
                        read = SkipSequentialBlock(bits, *scan.dcTables[i], *scan.acTables[i]);
                    } else if (scan.start == 0) {
                        read = progressive.Dc(*scan.dcTables[i]);
                    } else {
                        read = scan.high == 0 ? progressive.FirstAc(single.nonZero[unit])
                                              : progressive.RefineAc(single.nonZero[unit]);
                    }
                    // This is where a scan that ends early is caught: its bits run out while there
                    // are still blocks to read.
                    if (!read) return false;
                }
            }
        }
        at = bits.Next();
        return true;
    }

    // Past the rest of the scan's bits, to the marker after them.
    bool SkipToMarker(size_t& at) const {
        // Stuffed 0xFF bytes and stray restart markers are passed over. `at` is left on the
        // marker's 0xFF, where the loop over the segments expects it.
        for (; at + 1 < m_data.size(); ++at) {
            if (m_data[at] == kMarker && m_data[at + 1] != kStuffedZero && !IsRestart(m_data[at + 1])) return true;
        }
        return false;
    }

    Data m_data;
    Frame m_frame;
    bool m_haveFrame = false;
    bool m_scanned = false;
    unsigned m_restartInterval = 0;
    // The blocks that the scans so far have covered, each as often as it was covered.
    size_t m_work = 0;
    std::array<HuffmanTable, kTableSlots> m_dcTables;
    std::array<HuffmanTable, kTableSlots> m_acTables;
};

}  // namespace

// The check comes first, so the codec does not see a picture that was refused.
bool DecodeJpeg(Data data, CWinBmp& bitmap) {
    return JpegChecker(data).IsWholeAndPossible() && DecodeWithSystemCodec(data, GUID_ContainerFormatJpeg, bitmap);
}

}  // namespace pictures
