// Where the rows of the parameter panel go: they flow from left to right and wrap like words.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/classlib/core/Geometry.h"

inline constexpr int kPanelScrollStep = 16;

// A label, with its entry control unless it stands alone.
struct RowSize {
    CSize label;
    std::optional<CSize> entry;
};

struct RowPlace {
    CRect label;
    CRect entry;
};

inline const CSize kCheckBoxSize(18, 18);
// From the extents of the value and the type text.
CSize EditFieldSize(CSize value, CSize typeText, bool isString);

// The rectangle that the rows take: centred in the area, or at its top when they do not fit.
CRect MeasurePanelItems(std::span<const RowSize> rows, const CRect& area);
std::vector<RowPlace> PlacePanelItems(std::span<const RowSize> rows, const CRect& content);

// The highest scroll position, in steps.
int PanelScrollLimit(const CRect& content, const CRect& area);
