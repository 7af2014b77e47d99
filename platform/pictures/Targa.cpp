// Decoding of Targa pictures through stb_image.
#include <memory>

#include "platform/pictures/Decoders.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_THREAD_LOCALS
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>

namespace pictures {
namespace {

#pragma pack(push, 1)
struct TargaHeader {
    uint8_t idLength;
    uint8_t hasColorMap;
    uint8_t imageType;
    uint16_t firstMapEntry;
    uint16_t mapEntryCount;
    uint8_t mapEntryBits;
    uint16_t left;
    uint16_t top;
    uint16_t width;
    uint16_t height;
    uint8_t pixelBits;
    uint8_t descriptor;
};
#pragma pack(pop)

constexpr uint8_t kRunLengthType = 0x08;
constexpr uint8_t kAlphaBitsMask = 0x0F;
constexpr uint8_t kRepeatPacket = 0x80;

uint64_t BytesOf(unsigned bits) {
    return (bits + 7) / 8;
}

bool IsPossibleSize(const TargaHeader& header) {
    return CWinBmp::IsAllowedSize(header.width, header.height);
}

// stb_image reads zeros beyond the end of the data and reports success.
bool HoldsAllPixels(const TargaHeader& header, Data data) {
    uint64_t at = sizeof header + header.idLength;
    if (header.hasColorMap) at += header.mapEntryCount * BytesOf(header.mapEntryBits);
    const uint64_t pixelCount = uint64_t{header.width} * header.height;
    const uint64_t pixelSize = BytesOf(header.pixelBits);
    if (!(header.imageType & kRunLengthType)) return at + pixelCount * pixelSize <= data.size();

    for (uint64_t done = 0; done < pixelCount;) {
        if (at >= data.size()) return false;
        const uint8_t packet = data[static_cast<size_t>(at)];
        const unsigned count = (packet & ~kRepeatPacket) + 1;
        at += 1 + pixelSize * (packet & kRepeatPacket ? 1 : count);
        done += count;
    }
    return at <= data.size();
}

}  // namespace

// stb_image gives the pixels with the components that the file has, and so makes no second copy of the picture with
// others; the bitmap is made once they have come.
bool DecodeTarga(Data data, CWinBmp& bitmap) {
    TargaHeader header;
    if (data.size() < sizeof header) return false;
    std::memcpy(&header, data.data(), sizeof header);
    if (!IsPossibleSize(header) || !HoldsAllPixels(header, data)) return false;

    int width = 0;
    int height = 0;
    int components = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &width, &height, &components, 0),
        stbi_image_free);
    if (!pixels || !bitmap.Create(width, height)) return false;

    // Grey, grey and alpha, red green and blue, or those and alpha. Many programs write a fourth byte that means
    // nothing, and say so in the header.
    const bool grey = components < STBI_rgb;
    const bool hasAlpha = components % 2 == 0 && (header.descriptor & kAlphaBitsMask) != 0;
    const stbi_uc* from = pixels.get();
    for (int y = 0; y < height; ++y) {
        uint8_t* to = bitmap.GetRow(y);
        for (int x = 0; x < width; ++x, from += components) {
            const stbi_uc alpha = hasAlpha ? from[components - 1] : UINT8_MAX;
            for (int component = 2; component >= 0; --component) *to++ = OverWhite(from[grey ? 0 : component], alpha);
        }
    }
    return true;
}

}  // namespace pictures
