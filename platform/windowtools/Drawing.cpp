/*
 * Paints off screen, measures fonts and pictures, and draws the labels, icons and bitmaps of the
 * controls. A paint handler makes a BufferedPaint, draws into its Dc() and lets the scope end,
 * which copies the result to the window. The other functions take a DC or a handle and keep no
 * state between calls. DrawLabel and DrawFocusFrame leave their colours set in the DC, so a caller
 * that draws text afterwards sets its own.
 */
#include "platform/windowtools/Drawing.h"

#include <algorithm>
#include <vector>

namespace windowtools {
namespace {

HBITMAP BitmapForClientArea(HWND window, HDC dc) {
    RECT client{};
    GetClientRect(window, &client);
    // Needs the window's DC: a new memory DC holds a monochrome bitmap, and a bitmap compatible
    // with that would lose the colours.
    return CreateCompatibleBitmap(dc, client.right, client.bottom);
}

// A picture larger than the room overhangs it equally on both sides: 20 wide in 0..16 starts at
// -2.
POINT CenteredOrigin(SIZE size, const RECT& room) {
    return {(room.left + room.right - size.cx) / 2, (room.top + room.bottom - size.cy) / 2};
}

}  // namespace

BufferedPaint::BufferedPaint(HWND window)
    : m_window(window),
      m_bitmap(BitmapForClientArea(window, m_window)),
      m_buffer(CreateCompatibleDC(m_window)),
      m_selected(m_buffer.Get(), m_bitmap.Get()) {}

// The body runs before the members are destroyed, so both DCs are still alive for the copy. The
// handler must have covered the whole area, since the bitmap starts with undefined contents.
BufferedPaint::~BufferedPaint() {
    const RECT& area = m_window.Area();
    BitBlt(m_window, area.left, area.top, area.right - area.left, area.bottom - area.top, Dc(), area.left, area.top,
           SRCCOPY);
}

HFONT DefaultFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int LineHeight(HFONT font) {
    const win::ClientDC screen;
    const win::Selected selected(screen, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen, &metrics);
    return metrics.tmHeight;
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    // A null bitmap yields 0 by 0, which DrawTransparentBitmap relies on to draw nothing.
    if (bitmap) GetObjectA(bitmap, sizeof(info), &info);
    return {info.bmWidth, info.bmHeight};
}

SIZE SmallIconSize() {
    return {GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
}

RECT KeptOnScreen(RECT rect) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoA(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor)) return rect;
    const RECT& area = monitor.rcWork;
    // Left and up first, then right and down, so that a rectangle larger than the work area keeps
    // its top left corner visible. With a work area of 0..1000, 900..1100 becomes 800..1000, while
    // 0..1200 goes to -200..1000 and back to 0..1200.
    OffsetRect(&rect, std::min(0L, area.right - rect.right), std::min(0L, area.bottom - rect.bottom));
    OffsetRect(&rect, std::max(0L, area.left - rect.left), std::max(0L, area.top - rect.top));
    return rect;
}

void FillWithSystemColor(HDC dc, const RECT& rect, int colorIndex) {
    FillRect(dc, &rect, GetSysColorBrush(colorIndex));
}

void DrawFocusFrame(HDC dc, const RECT& rect) {
    // The dots take their pattern from these two colours.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    DrawFocusRect(dc, &rect);
}

void DrawLabel(HDC dc, std::string_view text, RECT rect, COLORREF color) {
    if (text.empty()) return;
    const bool isPath = text.find('\\') != std::string_view::npos;
    SetTextColor(dc, color);
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | (isPath ? DT_PATH_ELLIPSIS : 0));
}

void DrawSmallIcon(HDC dc, HICON icon, const RECT& room) {
    const SIZE size = SmallIconSize();
    const POINT origin = CenteredOrigin(size, room);
    DrawIconEx(dc, origin.x, origin.y, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
}

// TransparentBlt sets up several device contexts at each call, which took most of a tree's painting time.
void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, const RECT& room) {
    constexpr WORD kBitsPerPixel = 32;
    constexpr DWORD kBlack = 0;
    constexpr DWORD kWhite = 0xFFFFFF;
    const SIZE size = BitmapSize(bitmap);
    BITMAPINFO topDown{};
    // The negative height asks for rows from the top down, which makes the first element the top
    // left pixel.
    topDown.bmiHeader = {sizeof topDown.bmiHeader, size.cx, -size.cy, 1, kBitsPerPixel, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> picture(static_cast<size_t>(size.cx) * size.cy);
    if (picture.empty() || !GetDIBits(dc, bitmap, 0, size.cy, picture.data(), &topDown, DIB_RGB_COLORS)) return;

    const DWORD transparent = picture.front();
    std::vector<DWORD> mask;
    for (DWORD& pixel : picture) {
        mask.push_back(pixel == transparent ? kWhite : kBlack);
        if (pixel == transparent) pixel = kBlack;
    }
    const POINT origin = CenteredOrigin(size, room);
    const auto combine = [&](const std::vector<DWORD>& pixels, DWORD operation) {
        StretchDIBits(dc, origin.x, origin.y, size.cx, size.cy, 0, 0, size.cx, size.cy, pixels.data(), &topDown,
                      DIB_RGB_COLORS, operation);
    };
    // AND with white keeps the background and with black clears it; OR then adds the picture,
    // whose transparent pixels are now black. Over 0x112233, a transparent pixel leaves 0x112233
    // and a pixel of 0x445566 gives 0 and then 0x445566.
    combine(mask, SRCAND);
    combine(picture, SRCPAINT);
}

}  // namespace windowtools
