// Drawing that the window tools share.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/win/Handles.h"

namespace windowtools {

// Answers WM_PAINT without flicker: what is drawn reaches the window in one piece when the scope ends.
class BufferedPaint : win::Pinned {
public:
    explicit BufferedPaint(HWND window);
    ~BufferedPaint();

    HDC Dc() const { return m_buffer.Get(); }

private:
    win::PaintDC m_window;
    win::UniqueBitmap m_bitmap;
    win::UniqueDC m_buffer;
    win::Selected m_selected;
};

HFONT DefaultFont();
int LineHeight(HFONT font);
SIZE BitmapSize(HBITMAP bitmap);
SIZE SmallIconSize();

// Moves a rectangle in screen coordinates as little as it takes to lie on its monitor's work area.
RECT KeptOnScreen(RECT rect);

void FillWithSystemColor(HDC dc, const RECT& rect, int colorIndex);
void DrawFocusFrame(HDC dc, const RECT& rect);

// One line, centred vertically; an ellipsis stands for what does not fit, and a path keeps its file name.
void DrawLabel(HDC dc, std::string_view text, RECT rect, COLORREF color);

// Both centre the picture in `room`. The bitmap's top left pixel gives its transparent colour.
void DrawSmallIcon(HDC dc, HICON icon, const RECT& room);
void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, const RECT& room);

}  // namespace windowtools
