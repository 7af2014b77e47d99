// CBehaviorPalette: its window, and loading and applying its rows.
#include "shell/behavior/BehaviorPalette.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/engine/objects/KFObject.h"
#include "platform/win/Text.h"
#include "shell/CommandIds.h"
#include "shell/app/DTApp.h"
#include "shell/app/HelpTopics.h"
#include "shell/app/Messages.h"
#include "shell/objects/DTObject.h"
#include "shell/page/RunMode.h"
#include "shell/palettes/PaletteIds.h"
#include "shell/stage/Selection.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

using plugin::EditorMode;

constexpr int kGridInset = 2;
constexpr POINT kMinimumSize{300, 300};

// Which of a control's measures follow the palette's size.
struct Anchor {
    int id;
    bool movesRight;
    bool movesDown;
    bool grows;
};

constexpr Anchor kAnchors[] = {
    {IDC_BEHAVIOR_GRID_FRAME, false, false, true}, {IDC_PALETTE_TREE, false, false, true},
    {IDC_BEHAVIOR_PARAMETERS, false, true, false}, {IDOK, true, true, false},
    {IDC_BEHAVIOR_APPLY, true, true, false},       {IDC_BEHAVIOR_RESTORE, true, true, false},
};

RECT RectInParent(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

void ShowBehaviorPalette() {
    StopRun();
    App().m_pBehavior->Show(App().m_hInstance, App().m_hMainWnd);
}

CBehaviorPalette::CBehaviorPalette()
    : CPaletteWnd({.dialogId = IDD_BEHAVIOR_PALETTE, .helpId = kHelpBehavior, .keepSize = false}) {}

// The base would close the window too late for OnClose, which has the plug-in take its editor away.
CBehaviorPalette::~CBehaviorPalette() {
    Close();
}

HWND CBehaviorPalette::Show(HINSTANCE instance, HWND owner) {
    // Opening an open palette reloads its rows, which would lose what they hold.
    CommitEdits();
    OpenInFront(instance, owner);
    OnSelectionChanged();
    return m_hWnd;
}

void CBehaviorPalette::OnOpen() {
    RECT place = RectInParent(Control(IDC_BEHAVIOR_GRID_FRAME));
    InflateRect(&place, -kGridInset, -kGridInset);
    m_grid.emplace(m_hInstance, m_hWnd, place);
    RECT client{};
    GetClientRect(m_hWnd, &client);
    m_clientSize = {client.right, client.bottom};
}

void CBehaviorPalette::OnClose() {
    Clear();
    for (int column = 0; column < kBehaviorColumnCount; ++column) PickerFor(column).Destroy();
    DestroyWindow(m_grid->Window());
    m_grid.reset();
    m_cell = {};
}

void CBehaviorPalette::OnSize(SIZE client) {
    const int dx = client.cx - m_clientSize.cx;
    const int dy = client.cy - m_clientSize.cy;
    m_clientSize = client;
    for (const Anchor& anchor : kAnchors) {
        RECT rect = RectInParent(Control(anchor.id));
        OffsetRect(&rect, anchor.movesRight ? dx : 0, anchor.movesDown ? dy : 0);
        MoveWindow(Control(anchor.id), rect.left, rect.top, rect.right - rect.left + (anchor.grows ? dx : 0),
                   rect.bottom - rect.top + (anchor.grows ? dy : 0), FALSE);
    }
    m_grid->SizeColumns();
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

INT_PTR CBehaviorPalette::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFOCUS && m_grid && IsWindowEnabled(m_grid->Window())) {
        SetFocus(m_activePicker ? m_activePicker->m_hWnd : m_grid->Window());
        return TRUE;
    }
    if (message == WM_GETMINMAXINFO && IsUnrolled()) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = kMinimumSize;
        return TRUE;
    }
    return CPaletteWnd::HandleMessage(message, wParam, lParam);
}

void CBehaviorPalette::OnCommand(int id, int code) {
    if (!m_grid) return;
    switch (id) {
        case IDC_PALETTE_TREE:
            OnGridNotice(static_cast<TreeNotice>(code));
            break;
        case IDOK:
            CommitEdits();
            Close();
            break;
        case IDC_BEHAVIOR_APPLY:
            CommitEdits();
            [[fallthrough]];
        case IDC_BEHAVIOR_RESTORE:
            if (!m_grid) break;
            Reload();
            OpenParameterEditor(CurrentRow());
            break;
        case ID_SHELL_CUT:
            if (CopyCurrentRow()) DeleteCurrentRow();
            break;
        case ID_SHELL_COPY:
            CopyCurrentRow();
            break;
        case ID_SHELL_PASTE:
            PasteIntoCurrentRow();
            break;
    }
}

void CBehaviorPalette::UpdateCaption() {
    const KFObject* single = GetSingleSelection();
    const char* subject = single                  ? single->Name().c_str()
                          : IsMultipleSelection() ? "(Multiple Selection)"
                                                  : "(No Object Selected)";
    SetWindowTextA(m_hWnd, win::Format("Behavior - %s", subject).c_str());
}

void CBehaviorPalette::Clear() {
    if (!m_grid) return;
    EndEditing(EditorMode::CloseDiscarding);
    for (int column = 0; column < kBehaviorColumnCount; ++column) PickerFor(column).Clean();
    m_grid->SetRows({});
    m_loadedObjects.clear();
    m_currentRecord = nullptr;
}

void CBehaviorPalette::Fill() {
    OnSelectionChanged();
}

void CBehaviorPalette::OnSelectionChanged() {
    if (!m_grid) return;
    UpdateCaption();
    Reload();
    const bool selected = !m_loadedObjects.empty();
    EnableWindow(m_grid->Window(), selected);
    GoToRow(selected ? 0 : KFTree::kNone);
}

void CBehaviorPalette::OnObjectRemoved(CDTObject* record) {
    std::erase(m_loadedObjects, record->Object());
    if (m_currentRecord && m_currentRecord->Object()->Name() == record->Object()->Name()) Close();
}

void CBehaviorPalette::OnPropertyChanged(CDTObject* record, std::uint32_t propertyId, const void* /*value*/,
                                         int /*changeType*/) {
    if (m_grid && propertyId == prop::kName && record->Object() == GetSingleSelection()) UpdateCaption();
}

void CBehaviorPalette::Reload() {
    Clear();
    const std::vector<KFObject*> selection = SelectedObjects();
    const KFObject* single = GetSingleSelection();
    m_loadedObjects.assign(selection.begin(), selection.end());
    m_currentRecord = RecordOf(single);
    m_defaultObjectId = single ? single->Id() : kSelectedItemsId;
    m_grid->SetRows(LoadBehaviorRows(selection));
}

// The selection can change unannounced; an object whose behaviours the rows never held must not lose them.
std::vector<KFObject*> CBehaviorPalette::EditedObjects() const {
    const std::set<const KFObject*> loaded(m_loadedObjects.begin(), m_loadedObjects.end());
    std::vector<KFObject*> objects = SelectedObjects();
    std::erase_if(objects, [&](const KFObject* object) { return !loaded.contains(object); });
    return objects;
}

bool CBehaviorPalette::CommitEdits() {
    if (!m_grid) return false;
    EndEditing();
    Apply();
    return true;
}

void CBehaviorPalette::Apply() {
    const std::vector<KFObject*> objects = EditedObjects();
    if (objects.empty()) return;
    std::vector<BehaviorRow> rows = m_grid->Rows();
    // One command can commit several times, so the rows that are ignored go before the author is told.
    const bool incomplete =
        std::erase_if(rows, [](const BehaviorRow& row) { return row.item && row.item->IsHalfDone(); }) > 0;
    const bool wasDirty = App().m_bDirty;
    ApplyBehaviorRows(rows, objects);
    m_grid->SetRows(std::move(rows));
    if (App().m_bDirty != wasDirty) UpdateMainTitle();
    if (incomplete) ShowMessage("Ignoring incomplete message/action pair(s).", MB_OK, m_hWnd);
}

void CBehaviorPalette::OpenParameterEditor(int row) {
    if (m_parameterEditor.IsOpen() && row == m_parameterRow) return;
    CloseParameterEditor(EditorMode::CloseKeeping);
    const BehaviorItem* item = m_grid->ItemAt(row);
    if (item && item->pair.actionId != 0 && m_parameterEditor.Open(Control(IDC_BEHAVIOR_PARAMETERS), *item)) {
        m_parameterRow = row;
    }
}

void CBehaviorPalette::CloseParameterEditor(EditorMode mode) {
    std::optional<std::vector<std::uint8_t>> parameters = m_parameterEditor.Close(mode);
    const BehaviorItem* item = m_grid->ItemAt(m_parameterRow);
    if (!parameters || !item || *parameters == item->pair.parameters) return;
    BehaviorRow row = m_grid->Rows()[m_parameterRow];
    row.item->pair.parameters = std::move(*parameters);
    m_grid->SetRow(m_parameterRow, std::move(row));
    MarkPageDirty();
}

void CBehaviorPalette::EndEditing(EditorMode mode) {
    HidePicker();
    CloseParameterEditor(mode);
}

}  // namespace shell
