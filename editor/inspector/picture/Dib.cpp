#include "editor/inspector/picture/Dib.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/classlib/core/Geometry.h"
#include "platform/pictures/WinBmp.h"

namespace {

constexpr WORD kPaletteVersion = 0x300;
constexpr size_t kMaskBytes = 3 * sizeof(DWORD);

const BITMAPCOREHEADER* AsCoreHeader(const BITMAPINFO& dib) {
    return dib.bmiHeader.biSize == sizeof(BITMAPCOREHEADER) ? reinterpret_cast<const BITMAPCOREHEADER*>(&dib) : nullptr;
}

size_t ColourSize(const BITMAPINFO& dib) {
    return AsCoreHeader(dib) ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
}

// Selects and realises a palette, if one is given.
class SelectedPalette : win::Pinned {
public:
    SelectedPalette(HDC dc, HPALETTE palette, bool background)
        : m_dc(dc), m_previous(palette ? ::SelectPalette(dc, palette, background) : nullptr) {
        if (m_previous) ::RealizePalette(dc);
    }
    ~SelectedPalette() {
        if (m_previous) ::SelectPalette(m_dc, m_previous, TRUE);
    }

private:
    HDC m_dc;
    HPALETTE m_previous;
};

}  // namespace

int DibWidth(const BITMAPINFO& dib) {
    return AsCoreHeader(dib) ? AsCoreHeader(dib)->bcWidth : dib.bmiHeader.biWidth;
}

int DibHeight(const BITMAPINFO& dib) {
    return AsCoreHeader(dib) ? AsCoreHeader(dib)->bcHeight : dib.bmiHeader.biHeight;
}

int DibBitCount(const BITMAPINFO& dib) {
    return AsCoreHeader(dib) ? AsCoreHeader(dib)->bcBitCount : dib.bmiHeader.biBitCount;
}

DWORD DibCompression(const BITMAPINFO& dib) {
    return AsCoreHeader(dib) ? BI_RGB : dib.bmiHeader.biCompression;
}

size_t DibRowSize(const BITMAPINFO& dib) {
    constexpr size_t kBitsPerWord = 32;
    return (static_cast<size_t>(DibWidth(dib)) * DibBitCount(dib) + kBitsPerWord - 1) / kBitsPerWord * sizeof(DWORD);
}

size_t DibNumColors(const BITMAPINFO& dib) {
    if (!AsCoreHeader(dib) && dib.bmiHeader.biClrUsed != 0) return dib.bmiHeader.biClrUsed;
    return DibBitCount(dib) <= kMostTableBits ? size_t{1} << DibBitCount(dib) : 0;
}

size_t PaletteSize(const BITMAPINFO& dib) {
    return DibNumColors(dib) * ColourSize(dib);
}

// The masks follow a 40-byte header, and are part of the longer ones.
size_t DibColourOffset(const BITMAPINFO& dib) {
    const size_t endOfMasks = DibCompression(dib) == BI_BITFIELDS ? sizeof(BITMAPINFOHEADER) + kMaskBytes : 0;
    return std::max<size_t>(dib.bmiHeader.biSize, endOfMasks);
}

const BYTE* FindDibBits(const BITMAPINFO& dib) {
    return reinterpret_cast<const BYTE*>(&dib) + DibColourOffset(dib) + PaletteSize(dib);
}

bool CreateDIBPalette(const BITMAPINFO& dib, CPalette& palette) {
    std::vector<PALETTEENTRY> colours(DibNumColors(dib));
    const BYTE* entry = reinterpret_cast<const BYTE*>(&dib) + DibColourOffset(dib);
    for (PALETTEENTRY& colour : colours) {
        // Both kinds of entry start alike.
        const auto& stored = *reinterpret_cast<const RGBTRIPLE*>(entry);
        colour = {stored.rgbtRed, stored.rgbtGreen, stored.rgbtBlue, 0};
        entry += ColourSize(dib);
    }
    return CreatePaletteOf(colours, palette);
}

bool CreatePaletteOf(std::span<const PALETTEENTRY> colours, CPalette& palette) {
    if (colours.empty()) return false;
    win::Bytes block(sizeof(LOGPALETTE) + colours.size_bytes());
    auto* description = reinterpret_cast<LOGPALETTE*>(block.data());
    description->palVersion = kPaletteVersion;
    description->palNumEntries = static_cast<WORD>(colours.size());
    std::memcpy(block.data() + offsetof(LOGPALETTE, palPalEntry), colours.data(), colours.size_bytes());
    return palette.CreatePalette(description);
}

win::UniqueBitmap DibToDdb(const BITMAPINFO& dib, HPALETTE palette) {
    const win::ClientDC screen;
    const SelectedPalette selected(screen, palette, /*background=*/false);
    return win::UniqueBitmap(
        ::CreateDIBitmap(screen, &dib.bmiHeader, CBM_INIT, FindDibBits(dib), &dib, DIB_RGB_COLORS));
}

void PaintDIB(HDC dc, const RECT& destination, const BITMAPINFO& dib, const RECT& source, HPALETTE palette) {
    const SelectedPalette selected(dc, palette, /*background=*/true);
    ::SetStretchBltMode(dc, COLORONCOLOR);
    const CRect to = destination;
    const CRect from = source;
    const int fromBottom = DibHeight(dib) - from.bottom;
    const bool deviceHasPalette = ::GetDeviceCaps(dc, NUMCOLORS) != -1;
    if (deviceHasPalette && DibBitCount(dib) > kMostTableBits) {
        CWinBmp(&dib.bmiHeader, FindDibBits(dib)).Draw(dc, destination);
    } else if (to.Size() == from.Size()) {
        ::SetDIBitsToDevice(dc, to.left, to.top, to.Width(), to.Height(), from.left, fromBottom, 0, DibHeight(dib),
                            FindDibBits(dib), &dib, DIB_RGB_COLORS);
    } else {
        ::StretchDIBits(dc, to.left, to.top, to.Width(), to.Height(), from.left, fromBottom, from.Width(),
                        from.Height(), FindDibBits(dib), &dib, DIB_RGB_COLORS, SRCCOPY);
    }
}
