#include "shell/behavior/BehaviorGrid.h"

#include <utility>

#include "platform/windowtools/KFTree.h"
#include "shell/palettes/PaletteFont.h"
#include "shell/palettes/PaletteIds.h"

namespace shell {
namespace {

constexpr DWORD kGridStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_TABSTOP | TREE_STYLE_GRID |
                             TREE_STYLE_KEEP_SCROLL_BAR | TREE_STYLE_DRAG_ROWS;

}  // namespace

BehaviorGrid::BehaviorGrid(HINSTANCE instance, HWND parent, const RECT& place)
    : m_font(CreatePaletteFont(/*emphasised=*/false)),
      m_hWndGrid(CreateWindowA(TREE_CONTROL_CLASS, "", kGridStyle, place.left, place.top, place.right - place.left,
                               place.bottom - place.top, parent, reinterpret_cast<HMENU>(IDC_PALETTE_TREE), instance,
                               nullptr)) {
    SetWindowPos(m_hWndGrid, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageA(m_hWndGrid, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.Get()), FALSE);
    SizeColumns();
    AddSpareRows();
}

KFTree& BehaviorGrid::Tree() const {
    return *KFTree::FromWindow(m_hWndGrid);
}

void BehaviorGrid::SizeColumns() {
    RECT client{};
    GetClientRect(m_hWndGrid, &client);
    const int width = client.right / kBehaviorColumnCount;
    Tree().SetColumns({{"Selected Item", width}, {"Message", width}, {"Action", width}});
}

const BehaviorItem* BehaviorGrid::ItemAt(int index) const {
    return HasRow(index) && m_rows[index].item ? &*m_rows[index].item : nullptr;
}

void BehaviorGrid::SetRows(std::vector<BehaviorRow> rows) {
    m_rows = std::move(rows);
    AddSpareRows();
    for (int index = 0; HasRow(index); ++index) ShowRow(index);
}

void BehaviorGrid::SetRow(int index, BehaviorRow row) {
    m_rows[index] = std::move(row);
    ShowRow(index);
    AddSpareRows();
}

void BehaviorGrid::DeleteRow(int index) {
    m_rows.erase(m_rows.begin() + index);
    Tree().DeleteItem(index);
    AddSpareRows();
}

void BehaviorGrid::ShowRow(int index) {
    KFTree& tree = Tree();
    for (int column = 0; column < kBehaviorColumnCount; ++column) {
        tree.SetText(index, column, m_rows[index].texts[column]);
    }
}

// Also gives the control as many lines as there are rows.
void BehaviorGrid::AddSpareRows() {
    while (std::ssize(m_rows) < kMinRows || m_rows.back().item) m_rows.emplace_back();
    KFTree& tree = Tree();
    while (tree.GetCount() < std::ssize(m_rows)) tree.AddItem("");
    while (tree.GetCount() > std::ssize(m_rows)) tree.DeleteItem(tree.GetCount() - 1);
}

}  // namespace shell
