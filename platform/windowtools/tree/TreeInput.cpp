// KFTree: the mouse and the keys. The parent may refill or destroy the control in any notice, so what
// follows one relies on no earlier state.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "platform/windowtools/KFTree.h"

namespace {

constexpr UINT_PTR kDragScrollTimer = 1;
constexpr UINT kDragScrollMilliseconds = 120;

bool IsKeyDown(int key) {
    // The high bit means that the key is down, and it makes the short value negative.
    return GetKeyState(key) < 0;
}

bool IsPastDragThreshold(POINT from, POINT to) {
    // Either direction is enough: with a metric of 4, a move by 4 pixels is still a click and one
    // by 5 is a drag.
    return std::abs(to.x - from.x) > GetSystemMetrics(SM_CXDRAG) ||
           std::abs(to.y - from.y) > GetSystemMetrics(SM_CYDRAG);
}

}  // namespace

// False when the control or the item is gone afterwards.
bool KFTree::MoveCurrentByUser(int index, bool extend, bool toggle) {
    // Worked out before the notice, in which the parent may change the current item.
    const bool changes = index != m_current;
    if (!Notify(changes ? TreeNotice::EndEditOfRow : TreeNotice::EndEdit) || !m_items.Contains(index)) return false;
    const bool multiple = HasStyle(TREE_STYLE_MULTIPLE_SELECTION);
    // Without the multiple-selection style Shift and Ctrl have no effect, and each move leaves one
    // item selected.
    Select(index, multiple && extend, multiple && toggle);
    return (!changes || Notify(TreeNotice::CurrentChanged)) && m_items.Contains(index);
}

void KFTree::OnLeftButtonDown(POINT point, WPARAM keys) {
    SetFocus(m_hWnd);
    const Hit hit = HitTest(point);
    if (hit.zone == Zone::Nowhere) {
        Notify(TreeNotice::EndEdit);
        return;
    }
    const int index = hit.cell.row;
    const bool extend = keys & MK_SHIFT;
    const bool toggle = keys & MK_CONTROL;
    // A press on one of several selected items may begin a drag of them all: the release decides.
    const std::vector<int> selected = GetSelectedItems();
    // Noted before the move, which narrows the selection to the pressed item.
    const bool keepsSelection = !extend && !toggle && selected.size() > 1 && m_items[index].selected;
    if (!MoveCurrentByUser(index, extend, toggle)) return;
    if (keepsSelection) {
        for (int other : selected) {
            // Checked one by one, as the notices in between may have removed items.
            if (m_items.Contains(other)) m_items[other].selected = true;
        }
    }
    if (hit.zone == Zone::Button) {
        Notify(TreeNotice::ButtonClick);
        return;
    }
    // With the capture, moves and the release arrive even outside the control, which a drag to
    // another window needs. A press on an expand button returned earlier and never becomes a drag.
    SetCapture(m_hWnd);
    m_press = Press{hit.cell, point, keepsSelection};
}

void KFTree::OnLeftButtonUp(POINT point, WPARAM keys) {
    if (!m_press) return;
    // A copy, because EndPress clears the member before the click is handled.
    const Press press = *m_press;
    if (m_drag) {
        // The release can come at a point that no move reported, so the target is brought up to
        // date first.
        TrackDrag(point, keys);
        if (m_drag->target != kNone) SetCurrent(m_drag->target);
        // Sent before EndPress, which discards the drag's target and copy flag.
        Notify(TreeNotice::Drop);
        EndPress();
        return;
    }
    EndPress();
    if (!m_items.Contains(press.cell.row)) return;
    // No drag came of the press, so the selection that was kept for it now shrinks to the clicked
    // item.
    if (press.narrowsSelection) SetCurrent(press.cell.row);
    m_clickedCell = press.cell;
    Notify(TreeNotice::CellClick);
}

void KFTree::OnDoubleClick(POINT point, WPARAM keys) {
    const Hit hit = HitTest(point);
    // On an item that is not current this counts as another single press, so the double-click
    // notices always concern the current item.
    if (hit.zone == Zone::Nowhere || hit.cell.row != m_current) return OnLeftButtonDown(point, keys);
    Notify(hit.zone == Zone::Button   ? TreeNotice::ButtonDoubleClick
           : hit.zone == Zone::Margin ? TreeNotice::MarginDoubleClick
                                      : TreeNotice::TextDoubleClick);
}

void KFTree::OnRightButtonDown(POINT point) {
    // During a left press the right button only cancels that press and any drag.
    if (m_press) return EndPress();
    SetFocus(m_hWnd);
    const Hit hit = HitTest(point);
    if (hit.zone == Zone::Nowhere) {
        Notify(TreeNotice::EndEdit);
    } else if (MoveCurrentByUser(hit.cell.row, /*extend=*/false, /*toggle=*/false)) {
        Notify(hit.zone == Zone::Text ? TreeNotice::TextRightClick : TreeNotice::MarginRightClick);
    }
}

void KFTree::OnMouseMove(POINT point, WPARAM keys) {
    if (!m_press || !HasStyle(TREE_STYLE_DRAG_ROWS)) return;
    const bool starts = !m_drag;
    if (starts) {
        const int source = m_press->cell.row;
        if (!IsPastDragThreshold(m_press->point, point) || !m_items.Contains(source)) return;
        // Ctrl took the item out of the selection at the press, but a drag always carries it.
        m_items[source].selected = true;
        // Counted after the source was selected, so the source is included.
        m_drag = TreeDragInfo{.source = source, .multiple = GetSelectedItems().size() > 1};
        SetTimer(m_hWnd, kDragScrollTimer, kDragScrollMilliseconds, nullptr);
    }
    TrackDrag(point, keys);
    // The parent may end the drag in the notice, hence the second look at m_drag.
    if (Notify(starts ? TreeNotice::DragStarts : TreeNotice::Dragging) && m_drag && m_drag->cursor) {
        SetCursor(m_drag->cursor);
    }
}

void KFTree::TrackDrag(POINT point, WPARAM keys) {
    const int target = IndexFromPoint(point);
    if (target != m_drag->target) Changed();
    m_drag->target = target;
    m_drag->copy = keys & MK_CONTROL;
    const RECT client = ClientRect();
    // Tested before the point is converted, since the client rectangle and the point must use the
    // same coordinates.
    const bool inside = PtInRect(&client, point);
    ClientToScreen(m_hWnd, &point);
    m_drag->point = point;
    m_drag->window = inside ? m_hWnd : WindowFromPoint(point);
}

// Rows out of sight are reached by holding the pointer above or below the list.
void KFTree::ScrollDuringDrag() {
    if (!m_drag) return;
    // The pointer may be resting while this runs, so the last tracked point is used, converted
    // back from the screen.
    POINT point = m_drag->point;
    ScreenToClient(m_hWnd, &point);
    const RECT client = ClientRect();
    if (point.x < 0 || point.x >= client.right) return;
    if (point.y < HeaderHeight()) ScrollTo(TopRow() - 1);
    if (point.y >= client.bottom) ScrollTo(TopRow() + 1);
}

void KFTree::EndPress() {
    if (!m_press) return;
    // Cleared before the capture is released, because that sends a message at once, and an
    // EndPress called from there must find nothing to do.
    m_press.reset();
    if (GetCapture() == m_hWnd) ReleaseCapture();
    if (!m_drag) return;
    KillTimer(m_hWnd, kDragScrollTimer);
    // The drag's data stays until the parent has handled this notice.
    Notify(TreeNotice::DragEnds);
    m_drag.reset();
    Changed();
}

void KFTree::OnKeyDown(UINT key) {
    if (m_drag) {
        // Escape ends the drag without a Drop notice, and other keys are swallowed until it is
        // over.
        if (key == VK_ESCAPE) EndPress();
        return;
    }
    const LRESULT answer =
        SendMessageA(GetParent(m_hWnd), WM_VKEYTOITEM, MAKEWPARAM(key, m_current), reinterpret_cast<LPARAM>(m_hWnd));
    // The parent sees each key first and can claim it. It may also have destroyed or emptied the
    // control, so both are tested before going on.
    if (answer == kTreeKeyHandled || !m_hWnd || GetCount() == 0) return;

    int row = m_items.RowOf(m_current);
    switch (key) {
        case VK_UP:
            --row;
            break;
        case VK_DOWN:
            ++row;
            break;
        case VK_PRIOR:
            row -= RowsPerPage();
            break;
        case VK_NEXT:
            row += RowsPerPage();
            break;
        case VK_HOME:
            row = 0;
            break;
        case VK_END:
            row = m_items.RowCount();
            break;
        case VK_LEFT:
        case VK_SUBTRACT:
            return OnSidewaysKey(/*expand=*/false);
        case VK_RIGHT:
        case VK_ADD:
            return OnSidewaysKey(/*expand=*/true);
        default:
            return;
    }
    // Overshooting is fine: with 20 rows and 8 to a page, Page Down from row 15 gives 23, which
    // becomes 19.
    const int index = m_items.IndexAtRow(std::clamp(row, 0, m_items.RowCount() - 1));
    if (MoveCurrentByUser(index, IsKeyDown(VK_SHIFT), /*toggle=*/false)) ScrollIntoView(index);
}

void KFTree::OnSidewaysKey(bool expand) {
    // Nothing is expanded here: the key is reported like a press on the button, and only if it
    // would change the state. Right on an expanded item therefore does nothing.
    if (m_current != kNone && m_items.HasChildren(m_current) && IsExpanded(m_current) != expand) {
        Notify(TreeNotice::ButtonClick);
    }
}
