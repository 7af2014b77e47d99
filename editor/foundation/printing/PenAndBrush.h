// A pen and a brush, selected into a device context for one scope.
#pragma once

#include <windows.h>

#include <optional>

#include "platform/win/Handles.h"

class PenAndBrush {
public:
    // Without a fill colour, shapes are only outlined.
    PenAndBrush(HDC dc, COLORREF penColor, int penWidth, std::optional<COLORREF> fill = {})
        : m_pen(CreatePen(PS_SOLID, penWidth, penColor)),
          m_brush(fill ? CreateSolidBrush(*fill) : nullptr),
          m_selectedPen(dc, m_pen.Get()),
          m_selectedBrush(dc, fill ? m_brush.Get() : GetStockObject(NULL_BRUSH)) {}

private:
    win::UniquePen m_pen;
    win::UniqueBrush m_brush;
    win::Selected m_selectedPen;
    win::Selected m_selectedBrush;
};
