/*
 * Holds a bitmap either as a view of a DIB that the caller owns or as one owned block of header
 * and rows. Create switches to the owned block, which then takes precedence over the view wherever
 * the header or the pixels are looked up. GetRow reaches into the owned block alone, so a
 * successful Create must come first, while Draw takes either form.
 */
#include "platform/pictures/WinBmp.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kBytesPerPixel = 3;

// Rows of a DIB are padded to a multiple of four bytes: a width of 5 has 15 bytes of pixels and a
// stride of 16.
size_t RowStride(int width) {
    return (static_cast<size_t>(width) * kBytesPerPixel + 3) / 4 * 4;
}

}  // namespace

CWinBmp::CWinBmp(const BITMAPINFOHEADER* header, const void* bits) : m_viewedHeader(header), m_viewedBits(bits) {}

BOOL CWinBmp::Create(int width, int height) {
    if (!IsAllowedSize(width, height)) return FALSE;

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = kBytesPerPixel * 8;
    header.biCompression = BI_RGB;
    // Padding brings a row to at most four bytes a pixel, so within kMostPixels this stays at or
    // below 2^28 and fits a DWORD.
    header.biSizeImage = static_cast<DWORD>(RowStride(width) * height);

    // Pointers from an earlier GetRow end here.
    m_packed.assign(sizeof header + header.biSizeImage, 0);
    std::memcpy(m_packed.data(), &header, sizeof header);
    m_viewedHeader = nullptr;
    m_viewedBits = nullptr;
    return TRUE;
}

uint8_t* CWinBmp::GetRow(int y) {
    // The positive height means that the bottom row is stored first.
    return m_packed.data() + sizeof(BITMAPINFOHEADER) + RowStride(GetWidth()) * (GetHeight() - 1 - y);
}

SIZE CWinBmp::GetSize() const {
    const BITMAPINFO* info = GetBMI();
    if (!info) return {};
    // The core header has 16-bit sizes at other offsets.
    if (info->bmiHeader.biSize == sizeof(BITMAPCOREHEADER)) {
        const auto* core = reinterpret_cast<const BITMAPCOREHEADER*>(info);
        return {core->bcWidth, core->bcHeight};
    }
    // A top-down DIB has a negative height.
    return {info->bmiHeader.biWidth, std::abs(info->bmiHeader.biHeight)};
}

const BITMAPINFO* CWinBmp::GetBMI() const {
    if (m_packed.empty()) return reinterpret_cast<const BITMAPINFO*>(m_viewedHeader);
    return reinterpret_cast<const BITMAPINFO*>(m_packed.data());
}

BOOL CWinBmp::Draw(HDC dc, const RECT& destination, DWORD rasterOperation) const {
    const void* bits = m_packed.empty() ? m_viewedBits : m_packed.data() + sizeof(BITMAPINFOHEADER);
    if (!GetBMI() || !bits) return FALSE;
    return StretchDIBits(dc, destination.left, destination.top, destination.right - destination.left,
                         destination.bottom - destination.top, 0, 0, GetWidth(), GetHeight(), bits, GetBMI(),
                         DIB_RGB_COLORS, rasterOperation) != 0;
}

BOOL CWinBmp::GetTagValue(DWORD* value) const {
    if (value) *value = 0;
    return FALSE;
}
