/*
 * Copies GDI objects and paints a bitmap with one colour replaced, working through short-lived
 * memory device contexts. CopyPixels does the copying for CopyBitmapRect, which LoadBitmapCell
 * uses in turn to cut one cell out of a strip. Results come back in owning handles, and an empty
 * handle stands for failure.
 */
#include "editor/foundation/shared/Graphics.h"

#include <vector>

#include "editor/foundation/ItemImages.h"

namespace {

// A memory device context that draws on one bitmap.
class BitmapDC {
public:
    BitmapDC(HDC like, HBITMAP bitmap) : m_dc(::CreateCompatibleDC(like)), m_selected(m_dc.Get(), bitmap) {}
    operator HDC() const { return m_dc.Get(); }

private:
    win::UniqueDC m_dc;
    // Declared after the context, so it is destroyed first, while the context still exists.
    win::Selected m_selected;
};

bool CopyPixels(HBITMAP target, HBITMAP source, const RECT& area) {
    if (!target) return false;
    // Both contexts end with this function, so the target is free again when the caller returns or
    // replaces it.
    const BitmapDC from(nullptr, source);
    const BitmapDC to(nullptr, target);
    // A bitmap whose depth is not the screen's cannot be selected, and the copy would go nowhere.
    return ::GetCurrentObject(to, OBJ_BITMAP) == target &&
           ::BitBlt(to, 0, 0, area.right - area.left, area.bottom - area.top, from, area.left, area.top, SRCCOPY);
}

}  // namespace

win::UniquePalette CopyPalette(HPALETTE palette) {
    constexpr WORD kPaletteVersion = 0x300;
    const UINT count = palette ? ::GetPaletteEntries(palette, 0, 0, nullptr) : 0;
    if (count == 0) return {};

    // LOGPALETTE already contains one entry, so the buffer has room for one more than is needed.
    // For 256 entries it takes 8 + 1024 bytes, of which 1028 are used.
    std::vector<BYTE> memory(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(memory.data());
    logical->palVersion = kPaletteVersion;
    logical->palNumEntries = static_cast<WORD>(count);
    ::GetPaletteEntries(palette, 0, count, logical->palPalEntry);
    return win::UniquePalette(::CreatePalette(logical));
}

win::UniqueBitmap CopyBitmapRect(HBITMAP bitmap, const RECT& area) {
    BITMAP format{};
    if (!bitmap || !::GetObject(bitmap, sizeof format, &format)) return {};

    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // The first try keeps the source's own depth. If that bitmap cannot be made, selected or
    // filled, the second try uses the display's format, so the copy may differ in depth from the
    // source.
    win::UniqueBitmap copy(::CreateBitmap(width, height, format.bmPlanes, format.bmBitsPixel, nullptr));
    if (CopyPixels(copy.Get(), bitmap, area)) return copy;

    copy.Reset(::CreateCompatibleBitmap(win::ClientDC(), width, height));
    if (CopyPixels(copy.Get(), bitmap, area)) return copy;
    return {};
}

win::UniqueGlobal CopyGlobalMemory(HGLOBAL block) {
    const win::LockedGlobal source(block);
    return source ? win::CopyToGlobal(source.As<void>(), source.Size()) : win::UniqueGlobal();
}

win::UniqueBitmap LoadBitmapCell(HINSTANCE module, UINT bitmapId, int cell) {
    const win::UniqueBitmap strip(::LoadBitmap(module, MAKEINTRESOURCE(bitmapId)));
    // Cell 2 covers x from 32 up to, but not including, 48. The strip itself is freed on return; a
    // strip that did not load gives an empty result.
    return CopyBitmapRect(strip.Get(), {cell * kItemImageSize, 0, (cell + 1) * kItemImageSize, kItemImageSize});
}

void DrawTransparentBitmap(HDC target, int x, int y, HBITMAP bitmap, int sourceX, int width, int height,
                           COLORREF transparent) {
    // The bitmaps are declared before the contexts that select them, so the contexts are destroyed
    // first. The mask has one bit per pixel; when it is combined with the buffer, its ones turn
    // white and its zeros black, the default background and text colours, which makes the AND keep
    // or clear whole pixels.
    const win::UniqueBitmap maskBitmap(::CreateBitmap(width, height, 1, 1, nullptr));
    const win::UniqueBitmap bufferBitmap(::CreateCompatibleBitmap(target, width, height));
    const BitmapDC source(target, bitmap);
    const BitmapDC mask(target, maskBitmap.Get());
    const BitmapDC buffer(target, bufferBitmap.Get());

    // Going to one bit, the pixels of the background colour become 1.
    ::SetBkColor(source, transparent);
    ::BitBlt(mask, 0, 0, width, height, source, sourceX, 0, SRCCOPY);

    // ((face XOR cell) AND mask) XOR cell is the face where the mask is set, and the cell elsewhere.
    const RECT whole{0, 0, width, height};
    ::FillRect(buffer, &whole, ::GetSysColorBrush(COLOR_BTNFACE));
    ::BitBlt(buffer, 0, 0, width, height, source, sourceX, 0, SRCINVERT);
    ::BitBlt(buffer, 0, 0, width, height, mask, 0, 0, SRCAND);
    ::BitBlt(buffer, 0, 0, width, height, source, sourceX, 0, SRCINVERT);
    ::BitBlt(target, x, y, width, height, buffer, 0, 0, SRCCOPY);
}
