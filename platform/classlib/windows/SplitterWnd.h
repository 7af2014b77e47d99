// A fixed grid of panes with bars between them that the user can drag.
#pragma once

#include <optional>
#include <vector>

#include "platform/classlib/windows/Wnd.h"

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)

    BOOL CreateStatic(CWnd* parent, int rows, int columns, DWORD style = WS_CHILD | WS_VISIBLE,
                      UINT id = AFX_IDW_PANE_FIRST);
    // Fills an empty pane; the size becomes the ideal one of its row and column. Without a context the view joins the
    // frame's active document. It gets no initial update, and its place at the next RecalcLayout.
    BOOL CreateView(int row, int column, const CRuntimeClass* viewClass, SIZE size, CCreateContext* context);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    int IdFromRowCol(int row, int column) const;
    // Null when the pane is empty.
    CWnd* GetPane(int row, int column) const;

    // A pane that would be smaller than its minimum is hidden. The last row and column take what is left.
    void SetRowInfo(int row, int ideal, int minimum);
    void SetColumnInfo(int column, int ideal, int minimum);
    void GetRowInfo(int row, int& current, int& minimum) const;
    void GetColumnInfo(int column, int& current, int& minimum) const;
    // The columns before the last give way so that the last gets that width, or half the panes' width when the window
    // is narrower. Their ideal widths stay, so they come back when the window grows. 0 gives way to nothing.
    void SetLastColumnRoom(int width) { m_lastColumnRoom = width; }
    virtual void RecalcLayout();

protected:
    void OnSize(UINT type, int width, int height);
    void OnPaint();
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnCaptureChanged(CWnd* next);

    DECLARE_MESSAGE_MAP()

private:
    // A row or a column.
    struct Track {
        int ideal = 0;
        int minimum = 0;
        int start = 0;
        int size = 0;
    };
    // The bar after that column, or after that row.
    struct Bar {
        bool vertical;
        int index;
        int grip;  // How far into the bar the pointer is.
    };

    static void LayOut(std::vector<Track>& tracks, int extent, int lastRoom);
    CRect PaneRect(int row, int column) const;
    std::optional<Bar> BarAt(CPoint point) const;

    std::vector<Track> m_rows;
    std::vector<Track> m_columns;
    int m_lastColumnRoom = 0;
    std::optional<Bar> m_draggedBar;
};
