// Reads the big-endian fields of a PICT picture.
#pragma once

#include "platform/pictures/Decoders.h"

namespace pictures {

// Thrown for anything that does not fit the bytes at hand; it does not leave DecodePict.
struct DamagedPict {};

class PictReader {
public:
    explicit PictReader(Data data) : m_data(data) {}

    Data Take(size_t count) {
        if (count > m_data.size() - m_position) throw DamagedPict{};
        m_position += count;
        return m_data.subspan(m_position - count, count);
    }
    uint8_t Byte() { return Take(1)[0]; }
    uint16_t Word() {
        const Data bytes = Take(2);
        return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    uint32_t Long() {
        const uint32_t high = Word();
        return high << 16 | Word();
    }

    void SkipRectangle() { Take(4 * sizeof(uint16_t)); }
    // The length of a region or polygon counts its own two bytes.
    void SkipRegion() { Take(size_t{Word()} - sizeof(uint16_t)); }
    void AlignToWord() { Take(m_position % 2); }
    bool AtEnd() const { return m_position == m_data.size(); }

private:
    Data m_data;
    size_t m_position = 0;
};

}  // namespace pictures
