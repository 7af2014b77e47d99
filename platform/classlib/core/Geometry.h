// Points, sizes and rectangles that initialise themselves and pass wherever the Windows structures do.
#pragma once

#include <windows.h>

// No fields are added, so the layout stays that of SIZE and its address can go to Windows calls.
struct CSize : SIZE {
    CSize() : SIZE{} {}
    CSize(int width, int height) : SIZE{width, height} {}
    CSize(SIZE size) : SIZE(size) {}

    bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
};

struct CPoint : POINT {
    CPoint() : POINT{} {}
    CPoint(int atX, int atY) : POINT{atX, atY} {}
    CPoint(POINT point) : POINT(point) {}
    // From the two signed words of a message parameter.
    explicit CPoint(LPARAM packed) : POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))} {}

    CPoint operator+(SIZE offset) const { return CPoint(x + offset.cx, y + offset.cy); }
    CPoint operator-(SIZE offset) const { return CPoint(x - offset.cx, y - offset.cy); }
    // Two points differ by a size, while a point less a size is again a point: (10, 8) - (4, 3)
    // gives the size (6, 5).
    CSize operator-(POINT other) const { return CSize(x - other.x, y - other.y); }
    bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
};

// The right and bottom edges lie just outside, so Width is a plain difference: 10 to 40 is 30
// wide.
struct CRect : RECT {
    CRect() : RECT{} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& rect) : RECT(rect) {}
    // Origin (10, 20) and size (30, 40) give the edges 10, 20, 40, 60.
    CRect(POINT origin, SIZE size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}

    operator RECT*() { return this; }
    operator const RECT*() const { return this; }

    // Negative when the edges are swapped; nothing here puts them in order.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    // Halves are cut towards zero: edges 0 and 5 give 2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Also true for swapped edges, not only for a zero width or height.
    bool IsRectEmpty() const { return ::IsRectEmpty(this); }
    bool PtInRect(POINT point) const { return ::PtInRect(this, point); }

    void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
    // Moves every edge, so the width grows by twice dx: 10 to 20 inflated by 2 becomes 8 to 22.
    void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
    void DeflateRect(int dx, int dy) { ::InflateRect(this, -dx, -dy); }

    bool operator==(const CRect& other) const { return ::EqualRect(this, &other); }
};
