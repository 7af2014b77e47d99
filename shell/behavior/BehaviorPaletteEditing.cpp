// CBehaviorPalette: editing cells through the pickers, and deleting, dragging and copying rows.
#include <algorithm>
#include <utility>

#include "shell/behavior/BehaviorPalette.h"
#include "shell/objects/DTObject.h"
#include "shell/palettes/PaletteIds.h"
#include "shell/stage/Selection.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

// A category is neither a message nor an action.
std::pair<std::uint16_t, std::uint16_t> TypeAndIdOf(const PhylumItem& item) {
    // Choosing a category stores the ids 0 and 0, which leaves the row incomplete, so applying the
    // rows passes over it.
    if (item.id == CBehaviorSelector::kCategoryId) return {0, 0};
    return {LOWORD(item.type), LOWORD(item.id)};
}

void TakeChoice(BehaviorRow& row, const PhylumItem& choice, BehaviorColumn column) {
    KFBehavior& pair = row.item->pair;
    row.texts[column] = choice.text;
    if (column == kObjectColumn) {
        row.item->objectId = static_cast<std::uint32_t>(choice.id);
        // The new owner may not be offered the message or action already in the row. ValidateRow
        // compares by the names in the row's texts and clears what does not fit.
        ValidateRow(row, SelectedObjects());
    } else if (column == kMessageColumn) {
        std::tie(pair.messageType, pair.messageId) = TypeAndIdOf(choice);
    } else if (std::pair(pair.actionType, pair.actionId) != TypeAndIdOf(choice)) {
        // Parameters belong to the action they were entered for, so another action drops them.
        // Choosing the action that is already there does not get here and keeps them.
        std::tie(pair.actionType, pair.actionId) = TypeAndIdOf(choice);
        pair.parameters.clear();
    }
}

}  // namespace

HWND CBehaviorPalette::GetSelectorWindow() const {
    return m_activePicker ? m_activePicker->m_hWnd : nullptr;
}

CBehaviorSelector& CBehaviorPalette::PickerFor(int column) {
    return column == kObjectColumn ? m_pObjectPS : column == kMessageColumn ? m_pMessagePS : m_pActionPS;
}

void CBehaviorPalette::OnGridNotice(TreeNotice notice) {
    switch (notice) {
        case TreeNotice::CurrentChanged:
            OpenParameterEditor(CurrentRow());
            break;
        case TreeNotice::CellClick:
            StartCellEdit(m_grid->Tree().GetClickedCell());
            break;
        case TreeNotice::EndEdit:
        case TreeNotice::EndEditOfRow:
            HidePicker();
            break;
        case TreeNotice::Drop:
            DropRow(*m_grid->Tree().GetDragInfo());
            break;
        default:
            break;
    }
}

bool CBehaviorPalette::OnTreeKey(UINT key) {
    // A negative row or column counts as 0 here, so the arrow keys have a cell to start from even
    // before anything was edited.
    const int row = std::max(CurrentRow(), 0);
    const int column = std::max(m_cell.column, 0);
    switch (key) {
        case VK_TAB:
            // Tab runs through the columns 0, 1 and 2 and then on to column 0 of the next row:
            // from row 4, column 2 it goes to row 5, column 0. Past the last row StartCellEdit
            // does nothing, but the key still counts as handled.
            StartCellEdit(m_cell.column == kActionColumn ? TreeCell{row + 1, kObjectColumn}
                                                         : TreeCell{row, m_cell.column + 1});
            return true;
        case VK_UP:
            StartCellEdit({std::max(row - 1, 0), column});
            return true;
        case VK_DOWN:
            StartCellEdit({row + 1, column});
            return true;
        case VK_DELETE:
            DeleteCurrentRow();
            return true;
        default:
            return false;
    }
}

void CBehaviorPalette::StartCellEdit(TreeCell cell) {
    // These checks come before HidePicker, so a request that cannot be met leaves the present
    // picker open.
    if (!m_grid->HasRow(cell.row) || m_loadedObjects.empty()) return;
    HidePicker();
    // A blank row gets an item with the default owner and no message or action, because the code
    // below dereferences the row's item.
    if (!m_grid->ItemAt(cell.row)) {
        m_grid->SetRow(cell.row, {BehaviorItem{m_defaultObjectId, {}}, {OwnerText(m_defaultObjectId)}});
    }
    m_cell = cell;
    // This may scroll the tree, so the cell's rectangle is read only afterwards.
    GoToRow(cell.row);
    const BehaviorItem& item = *m_grid->ItemAt(cell.row);
    m_currentRecord = item.objectId == kSelectedItemsId ? nullptr : RecordOf(FindObjectById(item.objectId));

    RECT place = m_grid->Tree().GetCellRect(cell.row, cell.column);
    --place.top;
    --place.right;
    CBehaviorSelector& picker = PickerFor(cell.column);
    // Each picker window is created at its first use, then only hidden and moved. If creation
    // fails, the cell stays current but no picker is active.
    if (!picker.m_hWnd &&
        !picker.Create(m_grid->Window(), place, WS_CHILD | WS_BORDER | WS_TABSTOP, IDC_BEHAVIOR_PICKER)) {
        return;
    }
    // The picker is filled while m_activePicker is still null. Should selecting the row's present
    // value be reported as a choice, OnPickerItemSelected ignores it.
    picker.FillPicker(item);
    m_activePicker = &picker;
    SetWindowPos(picker.m_hWnd, HWND_TOP, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_SHOWWINDOW);
    SetFocus(picker.m_hWnd);
}

// A choice goes into its row as it is made, so ending an edit has nothing left to store.
void CBehaviorPalette::HidePicker() {
    // The pointer is cleared before the focus moves, so a nested call caused by the focus change
    // finds no picker and returns. The focus goes to the grid before the window is hidden, so that
    // it does not stay on a hidden window.
    const CBehaviorSelector* picker = std::exchange(m_activePicker, nullptr);
    if (!picker) return;
    if (GetFocus() == picker->m_hWnd) SetFocus(m_grid->Window());
    ShowWindow(picker->m_hWnd, SW_HIDE);
}

void CBehaviorPalette::OnPickerItemSelected(const PhylumItem& item, BehaviorColumn kind) {
    if (!m_activePicker || !m_grid->ItemAt(m_cell.row)) return;
    // The editor closes before the row is copied. Otherwise the copy would lack the parameters
    // typed into it, and SetRow would put the old ones back.
    CloseParameterEditor(plugin::EditorMode::CloseKeeping);
    BehaviorRow row = m_grid->Rows()[m_cell.row];
    TakeChoice(row, item, kind);
    // Read now, because the row is moved away in the next step.
    const std::uint32_t objectId = row.item->objectId;
    m_grid->SetRow(m_cell.row, std::move(row));
    MarkPageDirty();

    KFObject* owner = kind == kObjectColumn && objectId != kSelectedItemsId ? FindObjectById(objectId) : nullptr;
    // This commits the rows and loads them afresh, so no row is where it was.
    if (owner && !IsSelected(owner)) ToggleSelection(owner, /*notify=*/true);
    // Changing the selection can run other palette code, so the grid is tested again and the
    // current row is asked for anew instead of using m_cell.row.
    if (m_grid) OpenParameterEditor(CurrentRow());
}

void CBehaviorPalette::GoToRow(int row) {
    KFTree& tree = m_grid->Tree();
    tree.SetCurrent(row);
    tree.ScrollIntoView(row);
    OpenParameterEditor(row);
}

void CBehaviorPalette::DeleteCurrentRow() {
    const int row = CurrentRow();
    if (!m_grid->HasRow(row)) return;
    // Editing ends while the row numbers still hold, since the picker and the parameter editor
    // refer to rows by number.
    EndEditing();
    if (m_grid->ItemAt(row)) MarkPageDirty();
    m_grid->DeleteRow(row);
    GoToRow(row);
}

void CBehaviorPalette::DropRow(const TreeDragInfo& drag) {
    int target = drag.target;
    if (!m_grid->HasRow(target)) return;
    // Dropping a row on itself, or dragging a blank one, changes nothing and only makes the target
    // current.
    if (target != drag.source && m_grid->ItemAt(drag.source)) {
        EndEditing();
        m_grid->SetRow(target, m_grid->Rows()[drag.source]);
        if (!drag.copy) {
            m_grid->DeleteRow(drag.source);
            // Deleting the source moves the rows below it up by one. With source 2 and target 5
            // the dropped row ends at 4; with source 5 and target 2 it stays at 2.
            if (drag.source < target) --target;
        }
        MarkPageDirty();
    }
    GoToRow(target);
}

bool CBehaviorPalette::CopyCurrentRow() {
    const int row = CurrentRow();
    if (!m_grid->ItemAt(row)) return false;
    // The copy includes what has been typed into the parameter editor.
    CloseParameterEditor(plugin::EditorMode::CloseKeeping);
    // Only the pair is kept, not its owner; pasting gives it to the selected objects.
    m_clipboardPair = m_grid->ItemAt(row)->pair;
    OpenParameterEditor(row);
    return true;
}

void CBehaviorPalette::PasteIntoCurrentRow() {
    const std::vector<KFObject*> selection = SelectedObjects();
    // RowForSelection needs at least one object. Emptying the clipboard makes the test below
    // return first, and a later paste then needs a new copy.
    if (selection.empty()) m_clipboardPair.reset();
    const int row = CurrentRow();
    if (!m_clipboardPair || !m_grid->HasRow(row)) return;
    EndEditing();
    m_grid->SetRow(row, RowForSelection(*m_clipboardPair, selection));
    MarkPageDirty();
    GoToRow(row);
}

}  // namespace shell
