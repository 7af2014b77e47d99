/*
 * Makes 256-entry palettes, either from a file of bare red, green and blue bytes or by
 * calculation. Both ways fill a FullPalette, which CreatePalette then takes as a LOGPALETTE.
 */
#include "platform/engine/drawing/ColorTable.h"

#include <algorithm>

#include "platform/win/Files.h"

namespace {

constexpr WORD kPaletteVersion = 0x300;
constexpr WORD kEntryCount = 256;
constexpr size_t kBytesPerColor = 3;
constexpr size_t kFileColorCounts[] = {2, 16, kEntryCount};

// LOGPALETTE declares room for one entry only, so this repeats its layout with 256. The members
// must keep their order and types.
struct FullPalette {
    WORD version = kPaletteVersion;
    WORD count = kEntryCount;
    PALETTEENTRY entries[kEntryCount] = {};

    win::UniquePalette Create() const {
        return win::UniquePalette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(this)));
    }
};

}  // namespace

win::UniquePalette LoadColorTable(const std::string& paletteFile) {
    const win::Bytes bytes =
        win::ReadWholeFile(paletteFile, std::ranges::max(kFileColorCounts) * kBytesPerColor).value_or(win::Bytes());
    // Only 6, 48 or 768 bytes pass, so the loop below reads whole colours and stays within the
    // entries. An unreadable file counts as empty and fails here.
    if (std::ranges::none_of(kFileColorCounts, [&](size_t count) { return count * kBytesPerColor == bytes.size(); })) {
        return {};
    }
    FullPalette palette;
    win::ByteReader reader(bytes);
    for (PALETTEENTRY* entry = palette.entries; reader.Remaining() > 0; ++entry) {
        *entry = {reader.U8(), reader.U8(), reader.U8(), 0};
    }
    return palette.Create();
}

// A colour cube of six levels, and greys in the entries that are left.
win::UniquePalette DefaultColorTable() {
    constexpr int kLevels = 6;
    constexpr int kCubeSize = kLevels * kLevels * kLevels;
    // Entry 40 has the levels 1, 0 and 4, which gives (51, 0, 204).
    const auto level = [](int index) { return static_cast<BYTE>(index % kLevels * 255 / (kLevels - 1)); };

    FullPalette palette;
    for (int i = 0; i < kCubeSize; ++i)
        palette.entries[i] = {level(i / kLevels / kLevels), level(i / kLevels), level(i)};
    for (int i = kCubeSize; i < kEntryCount; ++i) {
        // The 40 greys run from 6 to 248, since the cube already has black and white.
        const BYTE grey = (i - kCubeSize + 1) * 255 / (kEntryCount - kCubeSize + 1);
        palette.entries[i] = {grey, grey, grey};
    }
    return palette.Create();
}
