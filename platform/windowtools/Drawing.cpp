#include "platform/windowtools/Drawing.h"

#include <algorithm>

namespace windowtools {
namespace {

HBITMAP BitmapForClientArea(HWND window, HDC dc) {
    RECT client{};
    GetClientRect(window, &client);
    return CreateCompatibleBitmap(dc, client.right, client.bottom);
}

POINT CenteredOrigin(SIZE size, const RECT& room) {
    return {(room.left + room.right - size.cx) / 2, (room.top + room.bottom - size.cy) / 2};
}

}  // namespace

BufferedPaint::BufferedPaint(HWND window)
    : m_window(window),
      m_bitmap(BitmapForClientArea(window, m_window)),
      m_buffer(CreateCompatibleDC(m_window)),
      m_selected(m_buffer.Get(), m_bitmap.Get()) {}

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
    SetTextColor(dc, color);
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void DrawSmallIcon(HDC dc, HICON icon, const RECT& room) {
    const SIZE size = SmallIconSize();
    const POINT origin = CenteredOrigin(size, room);
    DrawIconEx(dc, origin.x, origin.y, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
}

void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, const RECT& room) {
    const SIZE size = BitmapSize(bitmap);
    const POINT origin = CenteredOrigin(size, room);
    const win::UniqueDC source(CreateCompatibleDC(dc));
    const win::Selected selected(source.Get(), bitmap);
    GdiTransparentBlt(dc, origin.x, origin.y, size.cx, size.cy, source.Get(), 0, 0, size.cx, size.cy,
                      GetPixel(source.Get(), 0, 0));
}

}  // namespace windowtools
