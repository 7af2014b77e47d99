// The tree control: an indented list with optional columns, item bitmaps and row dragging.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windowtools/TreeStyles.h"
#include "platform/windowtools/tree/TreeItems.h"

// Registers the window class TREE_CONTROL_CLASS for the program, and takes it away again.
bool RegisterTreeControl(HINSTANCE instance);
void UnregisterTreeControl(HINSTANCE instance);

// Sent to the parent in the high word of WM_COMMAND, for the user's actions only.
enum class TreeNotice : WORD {
    CurrentChanged = 5,
    DragStarts = 8,
    Dragging = 9,
    Drop = 10,
    DragEnds = 11,
    EndEdit = 14,       // A scroll, a resize or a click elsewhere ends a cell edit.
    EndEditOfRow = 15,  // The current row is about to change.
    TextDoubleClick = 33,
    CellClick = 35,
    MarginDoubleClick = 40,
    ButtonClick = 43,
    ButtonDoubleClick = 45,
    TextRightClick = 70,
    MarginRightClick = 75,
};

// The control never expands or collapses an item itself: these notices ask the parent to.
constexpr bool AsksToToggle(TreeNotice notice) {
    return notice == TreeNotice::TextDoubleClick || notice == TreeNotice::MarginDoubleClick ||
           notice == TreeNotice::ButtonClick || notice == TreeNotice::ButtonDoubleClick;
}

constexpr bool IsRightClick(TreeNotice notice) {
    return notice == TreeNotice::TextRightClick || notice == TreeNotice::MarginRightClick;
}

// The parent's answers to WM_VKEYTOITEM, which it gets for every key.
constexpr int kTreeKeyHandled = -2;
constexpr int kTreeKeyDefault = -1;

struct TreeCell {
    int row = -1;
    int column = -1;
    bool operator==(const TreeCell&) const = default;
};

struct TreeColumn {
    std::string title;
    int width = 0;
};

struct TreeDragInfo {
    int source = -1;
    int target = -1;        // -1 outside the control and below its last item.
    HWND window = nullptr;  // The window under the pointer.
    POINT point{};          // In screen coordinates.
    bool multiple = false;
    bool copy = false;         // Ctrl is held.
    HCURSOR cursor = nullptr;  // The parent may set it.
};

// What a style callback may change before an item is drawn.
struct TreeItemStyle {
    COLORREF color;
    HFONT font;
};

// The object belongs to its window and goes with it. Indexes outside the list are harmless everywhere.
// For tools in other processes the window also answers LB_GETCOUNT, LB_GETCURSEL, LB_GETTEXTLEN,
// LB_GETTEXT (the columns joined by tabs) and LB_GETITEMRECT.
class KFTree {
public:
    static constexpr int kNone = TreeItems::kNone;
    using StyleCallback = std::function<void(int index, bool selected, TreeItemStyle& style)>;

    // Null for a window that is no tree control.
    static KFTree* FromWindow(HWND window);
    HWND Window() const { return m_hWnd; }

    // Return the new item's index, or -1. An index past the end appends.
    int AddItem(std::string_view text, int level = 0, LPARAM data = 0);
    int InsertItem(int index, std::string_view text, int level = 0, LPARAM data = 0);
    // Returns the number of items that remain, or -1.
    int DeleteItem(int index);
    void Reset();
    int GetCount() const { return m_items.Count(); }

    std::string GetText(int index, int column = 0) const;
    void SetText(int index, int column, std::string_view text);
    // Whatever the data points at stays the caller's.
    LPARAM GetItemData(int index) const;
    // The first item with that data, or -1.
    int FindItemData(LPARAM data) const;

    int GetLevel(int index) const;
    void SetLevel(int index, int level);
    int GetParentItem(int index) const;
    // The item itself when it has no children.
    int GetLastDescendant(int index) const;
    bool IsExpanded(int index) const;
    void SetExpanded(int index, bool expanded, bool subtree);

    int GetCurrent() const { return m_current; }
    // Also makes the item the only selected one.
    void SetCurrent(int index);
    std::vector<int> GetSelectedItems() const;
    // Expands the item's ancestors where they hide it.
    void ScrollIntoView(int index);

    // In client coordinates; empty for an item that is collapsed away.
    RECT GetItemRect(int index) const;
    RECT GetCellRect(int index, int column) const;
    int IndexFromPoint(POINT point) const;

    // The last column reaches to the control's right edge whatever its width.
    void SetColumns(std::vector<TreeColumn> columns);
    void ShowExpandButtons(bool show);
    void ShowLines(bool show);
    void SetStyleCallback(StyleCallback callback);

    // Pictures stay the caller's; a bitmap's top left pixel gives its transparent colour.
    // Setting a bitmap for item -1 only reserves room of its size beside every item.
    void SetItemBitmap(int index, HBITMAP bitmap);
    HBITMAP GetItemBitmap(int index) const;
    void SetDefaultBitmap(HBITMAP bitmap);
    void SetItemIcon(int index, HICON smallIcon);

    // The cell of the latest CellClick.
    TreeCell GetClickedCell() const { return m_clickedCell; }
    // Frames the item at which a drag from another window would land; -1 for none.
    void SetDropMark(int index);
    // Null outside a drag.
    TreeDragInfo* GetDragInfo() { return m_drag ? &*m_drag : nullptr; }

private:
    friend bool RegisterTreeControl(HINSTANCE instance);

    enum class Zone { Nowhere, Margin, Button, Text };
    struct Hit {
        TreeCell cell;
        Zone zone = Zone::Nowhere;
    };
    struct Press {
        TreeCell cell;
        POINT point;
        bool narrowsSelection;
    };

    explicit KFTree(HWND window) : m_hWnd(window) {}
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT AnswerListQuery(UINT message, int index, LPARAM lParam) const;
    bool HasStyle(DWORD style) const;
    // False when the parent destroyed the control meanwhile.
    bool Notify(TreeNotice notice);
    void Changed();
    void ReservePictureRoom(SIZE size);

    // Geometry and scrolling
    void SetFont(HFONT font);
    RECT ClientRect() const;
    int RowHeight() const;
    int HeaderHeight() const;
    int RowsPerPage() const;
    int TopRow() const;
    int ColumnCount() const;
    RECT ColumnRect(const RECT& row, int column) const;
    RECT ButtonRect(int index) const;
    int PictureLeft(int index) const;
    int TextLeft(int index) const;
    Hit HitTest(POINT point) const;
    void UpdateScrollBar();
    void ScrollTo(int topRow);
    void ScrollByUser(int topRow);
    void OnVScroll(int request);
    void OnMouseWheel(int delta);

    // Painting
    void Paint();
    void PaintHeader(HDC dc) const;
    void PaintItem(HDC dc, int index) const;
    void PaintLines(HDC dc, int index) const;
    void PaintButton(HDC dc, int index) const;
    void PaintPicture(HDC dc, int index) const;
    void PaintTexts(HDC dc, int index) const;

    // Mouse and keys
    bool MoveCurrentByUser(int index, bool extend, bool toggle);
    void Select(int index, bool extend, bool toggle);
    void OnLeftButtonDown(POINT point, WPARAM keys);
    void OnLeftButtonUp(POINT point, WPARAM keys);
    void OnDoubleClick(POINT point, WPARAM keys);
    void OnRightButtonDown(POINT point);
    void OnMouseMove(POINT point, WPARAM keys);
    void OnKeyDown(UINT key);
    void OnSidewaysKey(bool expand);
    void TrackDrag(POINT point, WPARAM keys);
    void ScrollDuringDrag();
    void EndPress();

    HWND m_hWnd;
    TreeItems m_items;
    std::vector<TreeColumn> m_columns;
    StyleCallback m_styleCallback;
    HFONT m_font = nullptr;
    HBITMAP m_defaultBitmap = nullptr;
    SIZE m_pictureSize{};
    int m_textHeight = 0;
    int m_current = kNone;
    int m_anchor = kNone;
    int m_dropMark = kNone;
    int m_topRow = 0;
    int m_wheelRemainder = 0;
    bool m_showButtons = false;
    bool m_showLines = false;
    bool m_paintPending = false;
    TreeCell m_clickedCell;
    std::optional<Press> m_press;
    std::optional<TreeDragInfo> m_drag;
};
