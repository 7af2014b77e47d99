/*
 * Runs the system colour dialog on a ColorEditRecord and writes the result back after OK. The
 * dialog edits the custom colours in place, either in the shared array or in a local copy that is
 * dropped on return.
 */
#include "platform/windowtools/Huebox.h"

#include <commdlg.h>

#include <array>

namespace {

constexpr UINT kCustomColorCount = 16;
constexpr COLORREF kWhite = RGB(255, 255, 255);
using CustomColors = std::array<COLORREF, kCustomColorCount>;

// What the user mixes lasts for the process; a palette's colours replace it for one call only.
CustomColors& MixedColors() {
    static CustomColors colors = [] {
        CustomColors white;
        white.fill(kWhite);
        return white;
    }();
    return colors;
}

CustomColors ColorsOf(HPALETTE palette) {
    CustomColors colors = MixedColors();
    std::array<PALETTEENTRY, kCustomColorCount> entries{};
    const UINT count = GetPaletteEntries(palette, 0, kCustomColorCount, entries.data());
    // A palette with fewer than 16 entries leaves the mixed colours in the remaining slots.
    for (UINT i = 0; i < count; ++i) colors[i] = RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue);
    return colors;
}

}  // namespace

int ColorPropertyEdit(ColorEditRecord* record) {
    if (!record) return 0;
    CustomColors paletteColors = record->palette ? ColorsOf(record->palette) : CustomColors{};
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = record->owner;
    dialog.lpCustColors = record->palette ? paletteColors.data() : MixedColors().data();
    dialog.Flags = CC_FULLOPEN | CC_ANYCOLOR;
    // Tested before the mask, which would turn CLR_INVALID into white. The mask drops the flag
    // byte of a palette colour: 0x02112233 becomes 0x00112233.
    if (record->color != CLR_INVALID) {
        dialog.Flags |= CC_RGBINIT;
        dialog.rgbResult = record->color & kWhite;
    }
    if (!ChooseColorA(&dialog)) return 0;
    record->color = dialog.rgbResult;
    return 1;
}
