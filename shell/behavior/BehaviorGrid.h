// The Behavior palette's grid: its rows, kept in step with the control that shows them.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/win/Handles.h"
#include "shell/behavior/BehaviorRows.h"

class KFTree;

namespace shell {

// There are never fewer than kMinRows rows, and the last one is always blank.
class BehaviorGrid {
public:
    static constexpr int kMinRows = 50;

    // The control lasts as long as its parent, and this object must not outlast that.
    BehaviorGrid(HINSTANCE instance, HWND parent, const RECT& place);

    HWND Window() const { return m_hWndGrid; }
    KFTree& Tree() const;
    // Shares the present width equally between the columns.
    void SizeColumns();

    const std::vector<BehaviorRow>& Rows() const { return m_rows; }
    bool HasRow(int index) const { return index >= 0 && index < std::ssize(m_rows); }
    // Null for a blank row and outside the grid.
    const BehaviorItem* ItemAt(int index) const;

    // The current row and the scroll position stay as far as they can.
    void SetRows(std::vector<BehaviorRow> rows);
    void SetRow(int index, BehaviorRow row);
    void DeleteRow(int index);

private:
    void ShowRow(int index);
    void AddSpareRows();

    win::UniqueFont m_font;
    HWND m_hWndGrid;
    std::vector<BehaviorRow> m_rows;
};

}  // namespace shell
