/*
 * Turns numbers and blocks into bytes, low byte first, and back. Wider numbers are written by way
 * of the narrower ones, and every read ends in Raw, the one place that compares a size with what
 * is left.
 */
#include "platform/win/Bytes.h"

namespace win {

void ByteWriter::U16(uint16_t value) {
    U8(LOBYTE(value));
    U8(HIBYTE(value));
}

void ByteWriter::U32(uint32_t value) {
    U16(LOWORD(value));
    U16(HIWORD(value));
}

void ByteWriter::Raw(ByteView bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Block(ByteView bytes) {
    U32(static_cast<uint32_t>(bytes.size()));
    Raw(bytes);
}

ByteView ByteReader::Raw(size_t size) {
    if (size > m_rest.size()) {
        Fail();
        return {};
    }
    const ByteView bytes = m_rest.first(size);
    m_rest = m_rest.subspan(size);
    return bytes;
}

uint32_t ByteReader::Count(size_t itemSize) {
    const uint32_t count = U32();
    // Dividing avoids the overflow that a multiplication could bring. With 24 bytes left and items
    // of 12, a count of 2 passes and 3 fails. The item size must not be zero.
    if (count <= m_rest.size() / itemSize) return count;
    Fail();
    return 0;
}

void ByteReader::Fail() {
    m_ok = false;
    // Leaves nothing to read, so that later reads give zero or nothing too.
    m_rest = {};
}

uint32_t ByteReader::Number(size_t size) {
    uint32_t value = 0;
    int shift = 0;
    for (const uint32_t byte : Raw(size)) {
        // The bytes 34 12 (hex) give 0x1234. After a failed Raw the loop does not run, and the
        // value stays zero.
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

}  // namespace win
