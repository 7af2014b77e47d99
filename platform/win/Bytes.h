// Writes and reads stored formats: little-endian numbers of fixed width, and counted texts and blocks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace win {

using Bytes = std::vector<BYTE>;
using ByteView = std::span<const BYTE>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

class ByteWriter {
public:
    void U8(uint8_t value) { m_bytes.push_back(value); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    void Raw(ByteView bytes);
    // After a 32-bit length.
    void Block(ByteView bytes);
    void Text(std::string_view text) { Block(AsBytes(text)); }

    const Bytes& Data() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// A read past the end gives zero or nothing, and the reader has failed from then on: ask Ok() once, at the end.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : m_rest(bytes) {}

    uint8_t U8() { return static_cast<uint8_t>(Number(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Number(2)); }
    uint32_t U32() { return Number(4); }
    ByteView Raw(size_t size);
    ByteView Block() { return Raw(U32()); }
    std::string Text() { return std::string(AsText(Block())); }
    // A 32-bit count of items that take at least `itemSize` bytes each; fails when so many cannot follow.
    uint32_t Count(size_t itemSize);

    void Fail();
    bool Ok() const { return m_ok; }
    size_t Remaining() const { return m_rest.size(); }

private:
    uint32_t Number(size_t size);

    ByteView m_rest;
    bool m_ok = true;
};

}  // namespace win
