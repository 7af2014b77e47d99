// Scrolling a tree or list view while something is dragged near its edge.
#pragma once

#include <windows.h>

class CView;

// The work of a view's OnScroll: turns the code into a distance for its OnScrollBy, and repaints when it has moved.
bool ScrollView(CView& view, UINT code, UINT position, int rowsPerPage);

// The answer to a view's OnScrollBy: whether the control can move that way, and with `doScroll` moves it.
bool ScrollControlBy(HWND control, SIZE distance, bool doScroll);
