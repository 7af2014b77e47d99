/*
 * Builds a drag cursor in memory from bitmap resources. MakeDragCursor reads each bitmap into a
 * Picture, Draw lays the pictures over one another on a Canvas, back to front, and CursorOf turns
 * the result into a cursor. The canvas starts as zeros and a drawn pixel gets full alpha, so a
 * zero pixel means that nothing was drawn there. CursorOf relies on this for the transparency.
 */
#include "editor/dbupdate/drag/DragCursor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "editor/dbupdate/drag/DragIds.h"
#include "editor/foundation/ItemImages.h"
#include "editor/foundation/shared/Graphics.h"

namespace {

constexpr int kCursorSize = 32;
constexpr int kPictureSize = 28;
constexpr DWORD kHotSpot = 10;

// Blue, green, red and alpha. Greys read the same as a COLORREF.
using Pixel = uint32_t;
constexpr Pixel kOpaque = 0xFF000000;
constexpr Pixel kWhite = 0xFFFFFF;
constexpr WORD kBitsPerPixel = 32;

using Canvas = std::array<Pixel, kCursorSize * kCursorSize>;

struct Badge {
    UINT bitmapId;
    UINT maskId;  // white where the badge is transparent
};

// In the order of DragCursorType.
constexpr Badge kBadges[] = {
    {IDB_DRAG_RIGHT, IDB_DRAG_RIGHT_MASK}, {IDB_DRAG_LEFT, IDB_DRAG_LEFT_MASK}, {IDB_DRAG_WAIT, IDB_DRAG_WAIT_MASK}};

class Picture {
public:
    // Copies the pixels out, so the bitmap may be freed afterwards. On failure m_pixels stays
    // empty, which the bool operator reports.
    explicit Picture(HBITMAP bitmap) {
        BITMAP size{};
        if (!bitmap || !::GetObject(bitmap, sizeof size, &size)) return;
        m_size = {size.bmWidth, size.bmHeight};
        // The negative height asks for rows from the top down, as At and the canvas count them;
        // otherwise the picture would be upside down.
        BITMAPINFO topDown{{sizeof(BITMAPINFOHEADER), m_size.cx, -m_size.cy, 1, kBitsPerPixel, BI_RGB, 0, 0, 0, 0, 0},
                           {}};
        m_pixels.resize(static_cast<size_t>(m_size.cx) * m_size.cy);
        if (!::GetDIBits(win::ClientDC(), bitmap, 0, m_size.cy, m_pixels.data(), &topDown, DIB_RGB_COLORS)) {
            m_pixels.clear();
        }
    }
    Picture(HINSTANCE module, UINT id) : Picture(win::UniqueBitmap(::LoadBitmap(module, MAKEINTRESOURCE(id))).Get()) {}

    explicit operator bool() const { return !m_pixels.empty(); }
    SIZE Size() const { return m_size; }
    // Of the picture as it is when stretched to that size.
    Pixel At(int x, int y, SIZE stretched) const {
        // Takes the nearest source pixel by integer division: for a picture 16 wide stretched to
        // 28, x = 27 reads column 27 * 16 / 28 = 15. The alpha is removed so that masks compare
        // equal to kWhite.
        const size_t row = y * m_size.cy / stretched.cy;
        return m_pixels[row * m_size.cx + x * m_size.cx / stretched.cx] & ~kOpaque;
    }

private:
    SIZE m_size{};
    std::vector<Pixel> m_pixels;
};

void Draw(Canvas& canvas, const Picture& picture, const Picture& mask, POINT origin, SIZE size) {
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const Pixel masking = mask.At(x, y, size);
            if (masking == kWhite || masking == kItemImageMask) continue;
            // Nothing is clipped, so origin and size must keep within the canvas.
            canvas[(origin.y + y) * kCursorSize + origin.x + x] = picture.At(x, y, size) | kOpaque;
        }
    }
}

win::UniqueIcon CursorOf(const Canvas& canvas) {
    constexpr size_t kBitsPerByte = 8;
    constexpr BYTE kLeftmostBit = 0x80;
    std::array<BYTE, kCursorSize * kCursorSize / kBitsPerByte> transparent{};
    for (size_t index = 0; index < canvas.size(); ++index) {
        // The leftmost pixel is the highest bit: pixel 10 sets 0x80 >> 2 = 0x20 in byte 1.
        if (canvas[index] == 0) transparent[index / kBitsPerByte] |= kLeftmostBit >> index % kBitsPerByte;
    }
    const win::UniqueBitmap mask(::CreateBitmap(kCursorSize, kCursorSize, 1, 1, transparent.data()));
    const win::UniqueBitmap colours(::CreateBitmap(kCursorSize, kCursorSize, 1, kBitsPerPixel, canvas.data()));
    ICONINFO info{/*fIcon=*/FALSE, kHotSpot, kHotSpot, mask.Get(), colours.Get()};
    return win::UniqueIcon(::CreateIconIndirect(&info));
}

}  // namespace

win::UniqueIcon MakeDragCursor(HINSTANCE module, UINT stripId, int image, HBITMAP picture, DragCursorType type) {
    // With no picture and a negative image the cell stays empty, and then there is no cursor.
    const win::UniqueBitmap cell = picture || image < 0 ? win::UniqueBitmap() : LoadBitmapCell(module, stripId, image);
    const Picture item(picture ? picture : cell.Get());
    const Picture frame(module, IDB_DRAG_FRAME);
    const Badge& ids = kBadges[static_cast<size_t>(type)];
    const Picture badge(module, ids.bitmapId);
    const Picture badgeMask(module, ids.maskId);
    if (!item || !frame || !badge || !badgeMask) return {};

    Canvas canvas{};
    // Frame and item serve as their own masks, so their white stays transparent. The badge comes
    // last, in the lower right corner, to lie on top.
    Draw(canvas, frame, frame, {0, 0}, {kCursorSize, kCursorSize});
    Draw(canvas, item, item, {0, 0}, {kPictureSize, kPictureSize});
    const SIZE size = badge.Size();
    Draw(canvas, badge, badgeMask, {kCursorSize - size.cx, kCursorSize - size.cy}, size);
    return CursorOf(canvas);
}
