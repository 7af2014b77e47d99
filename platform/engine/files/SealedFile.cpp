/*
 * Wraps a body of bytes in a frame and takes it out again after checking it. Writing puts
 * signature, version, body with its length, and checksum one after the other; reading takes them
 * in the same order and gives the body only if everything matches and nothing follows. The
 * checksum is a CRC-32 of the body alone, since signature and version are compared directly.
 */
#include "platform/engine/files/SealedFile.h"

#include <array>

#include "platform/win/Files.h"

namespace {

// Built at compile time, with one entry per byte value. Each entry is the byte after eight steps
// of shifting right, applying the polynomial whenever a 1 drops out. Byte 128 reaches 1 after
// seven steps, so its entry is the polynomial itself.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
    constexpr uint32_t kPolynomial = 0xEDB88320;
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t value = byte;
        for (int bit = 0; bit < 8; ++bit) value = value & 1 ? value >> 1 ^ kPolynomial : value >> 1;
        table[byte] = value;
    }
    return table;
}();

uint32_t Crc32(win::ByteView bytes) {
    uint32_t crc = UINT32_MAX;
    // The shift binds tighter than the exclusive or. An empty input leaves the start value, whose
    // complement is 0.
    for (const BYTE byte : bytes) crc = kCrcTable[static_cast<BYTE>(crc ^ byte)] ^ crc >> 8;
    return ~crc;
}

}  // namespace

bool WriteSealedFile(const std::string& path, const FileFormat& format, win::ByteView body) {
    win::ByteWriter writer;
    writer.Raw(win::AsBytes(format.signature));
    writer.U32(format.version);
    writer.Block(body);
    writer.U32(Crc32(body));
    return win::WriteWholeFile(path, writer.Data());
}

std::optional<win::Bytes> ReadSealedFile(const std::string& path, const FileFormat& format) {
    std::optional<win::Bytes> bytes = win::ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    win::ByteReader reader(*bytes);
    if (win::AsText(reader.Raw(format.signature.size())) != format.signature || reader.U32() != format.version) {
        return std::nullopt;
    }
    const win::ByteView body = reader.Block();
    const uint32_t checksum = reader.U32();
    if (!reader.Ok() || reader.Remaining() != 0 || checksum != Crc32(body)) return std::nullopt;
    // The body is a view into these bytes, so its offset is worked out before the erase moves
    // them. Afterwards only its size is still used.
    bytes->erase(bytes->begin(), bytes->begin() + (body.data() - bytes->data()));
    bytes->resize(body.size());
    return bytes;
}
