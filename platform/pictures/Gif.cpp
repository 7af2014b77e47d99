// GIF pictures are read through the system codec, after their own structure is checked: the codec reads every image
// of the file when it opens it, at the sizes that the file claims. Only the first image is shown, so the codec is given
// the file up to the end of that image. The picture is the file's logical screen with that image at its place. The
// rest of the screen is transparent, as viewers show it, and so white like every transparent pixel: the background
// colour that the file names is not used, for encoders write one whether or not they mean it.
#include <optional>
#include <vector>

#include "platform/pictures/Bmp.h"
#include "platform/pictures/Decoders.h"

namespace pictures {
namespace {

constexpr size_t kScreenWidthAt = 6;
constexpr size_t kScreenFlagsAt = 10;
constexpr size_t kFirstBlockAt = 13;
constexpr size_t kImageDescriptorSize = 10;
constexpr size_t kImageLeftAt = 1;
constexpr size_t kImageWidthAt = 5;
constexpr size_t kImageFlagsAt = 9;
constexpr uint8_t kHasColourTable = 0x80;
constexpr uint8_t kTableSizeBits = 0x07;
constexpr uint8_t kImageSeparator = 0x2C;
constexpr uint8_t kExtensionIntroducer = 0x21;

int Little16(Data data, size_t at) {
    return data[at] | data[at + 1] << 8;
}

bool IsPossibleSize(Data data, size_t at) {
    return int64_t{Little16(data, at)} * Little16(data, at + 2) <= CWinBmp::kMostPixels;
}

struct FirstImage {
    size_t end = 0;  // of its data
    Canvas canvas;
};

// Viewers take a screen that is narrower or lower than the first image for a fault of the file, and show that image
// alone.
Canvas CanvasOf(Data data, size_t descriptorAt) {
    const int screenWidth = Little16(data, kScreenWidthAt);
    const int screenHeight = Little16(data, kScreenWidthAt + 2);
    const int width = Little16(data, descriptorAt + kImageWidthAt);
    const int height = Little16(data, descriptorAt + kImageWidthAt + 2);
    if (screenWidth < width || screenHeight < height) return {width, height};
    return {screenWidth, screenHeight, Little16(data, descriptorAt + kImageLeftAt),
            Little16(data, descriptorAt + kImageLeftAt + 2)};
}

size_t ColourTableSize(uint8_t flags) {
    constexpr size_t kColourSize = 3;
    return flags & kHasColourTable ? kColourSize << ((flags & kTableSizeBits) + 1) : 0;
}

// Where the blocks' terminator ends; empty when the data ends before it.
std::optional<size_t> SkipSubBlocks(Data data, size_t at) {
    while (at < data.size() && data[at] != 0) at += 1 + data[at];
    if (at >= data.size()) return std::nullopt;
    return at + 1;
}

// Every image must be of a possible size and its data must end within the file, and the first must have a colour
// table: the codec reads through a null one for a picture that has neither a global nor a local table. A file may end
// without its trailer, or in an extension after an image. Gives where the first image's data ends; empty when the file
// cannot be read.
std::optional<FirstImage> ReadFirstImage(Data data) {
    if (data.size() < kFirstBlockAt || !IsPossibleSize(data, kScreenWidthAt)) return std::nullopt;
    const bool globalTable = data[kScreenFlagsAt] & kHasColourTable;
    bool firstHasTable = false;
    std::optional<FirstImage> first;
    for (size_t at = kFirstBlockAt + ColourTableSize(data[kScreenFlagsAt]); at < data.size();) {
        if (data[at] == kExtensionIntroducer) {
            const std::optional<size_t> next = SkipSubBlocks(data, at + 2);
            if (!next) break;
            at = *next;
        } else if (data[at] == kImageSeparator && at + kImageDescriptorSize <= data.size()) {
            if (!IsPossibleSize(data, at + kImageWidthAt)) return std::nullopt;
            const uint8_t flags = data[at + kImageFlagsAt];
            if (!first) firstHasTable = globalTable || (flags & kHasColourTable);
            const size_t codeSizeByte = 1;
            const std::optional<size_t> next =
                SkipSubBlocks(data, at + kImageDescriptorSize + ColourTableSize(flags) + codeSizeByte);
            if (!next) return std::nullopt;
            if (!first) first = FirstImage{*next, CanvasOf(data, at)};
            at = *next;
        } else {
            break;
        }
    }
    if (!firstHasTable) return std::nullopt;
    return first;
}

}  // namespace

bool DecodeGif(Data data, CWinBmp& bitmap) {
    constexpr uint8_t kTrailer = 0x3B;
    const std::optional<FirstImage> first = ReadFirstImage(data);
    if (!first || !HasSoundSize(first->canvas.width, first->canvas.height, BI_RGB)) return false;
    std::vector<uint8_t> firstImage(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(first->end));
    firstImage.push_back(kTrailer);
    return DecodeWithSystemCodec(firstImage, GUID_ContainerFormatGif, bitmap, first->canvas);
}

}  // namespace pictures
