// A device-independent bitmap in memory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

class CWinBmp {
public:
    // A size comes from a file's header, so it must not be able to ask for all memory.
    static constexpr int64_t kMostPixels = int64_t{1} << 26;
    // True when a picture of this size has pixels and is within kMostPixels.
    static constexpr bool IsAllowedSize(int64_t width, int64_t height) {
        return width > 0 && height > 0 && width <= kMostPixels && height <= kMostPixels &&
               width * height <= kMostPixels;
    }

    CWinBmp() = default;
    // A view of a DIB that the caller keeps alive. The colour table follows the header.
    CWinBmp(const BITMAPINFOHEADER* header, const void* bits);

    // Becomes a black bitmap of 24 bits per pixel. FALSE when the size is empty or beyond kMostPixels.
    BOOL Create(int width, int height);
    // The blue, green and red bytes of a row, counted from the top, of a bitmap made by Create.
    uint8_t* GetRow(int y);

    int GetWidth() const { return GetSize().cx; }
    int GetHeight() const { return GetSize().cy; }
    // Null when empty. After Create, a packed bottom-up DIB with a 40-byte header.
    const BITMAPINFO* GetBMI() const;
    // The size of that packed DIB; 0 for a view.
    size_t GetMemUsed() const { return m_packed.size(); }

    // Stretches the whole bitmap into the rectangle.
    BOOL Draw(HDC dc, const RECT& destination, DWORD rasterOperation = SRCCOPY) const;

    // No format that is decoded here carries a tag value, so it is always absent.
    BOOL GetTagValue(DWORD* value) const;

private:
    SIZE GetSize() const;

    std::vector<uint8_t> m_packed;
    const BITMAPINFOHEADER* m_viewedHeader = nullptr;
    const void* m_viewedBits = nullptr;
};
