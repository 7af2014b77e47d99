#include "editor/classbrowser/methods/ParameterPanel.h"

#include <algorithm>

#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/foundation/Texts.h"
#include "editor/inspector/forms/PlaceholderButton.h"
#include "platform/win/Text.h"

BEGIN_MESSAGE_MAP(CDispDlg, CDialog)
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr int kFontHeight = 9;
constexpr int kBorder = 2;

// Each window takes the next step. The ids are also help contexts, of which the labels have none of their own.
constexpr int kIdStep = 10;
constexpr int kFirstControlId = 11;
constexpr int kFirstLabelId = 9000;

constexpr DWORD kFailureBeepHertz = 1100;
constexpr DWORD kFailureBeepMs = 200;

CSize TextExtent(HFONT font, const CString& text) {
    const win::ClientDC dc;
    const win::Selected selected(dc, font);
    CSize extent;
    ::GetTextExtentPoint32(dc, text, text.GetLength(), &extent);
    return extent;
}

void Move(HWND window, const CRect& rect) {
    if (window) ::MoveWindow(window, rect.left, rect.top, rect.Width(), rect.Height(), FALSE);
}

}  // namespace

CDispDlg* CDispDlg::Open(CWnd& groupBox, std::span<const LayoutEntry> entries) {
    auto* panel = new CDispDlg;
    if (!panel->Create(IDD_PARAMETER_PANEL, &groupBox)) return nullptr;
    // Without this, Tab never leads into the panel.
    groupBox.ModifyStyleEx(0, WS_EX_CONTROLPARENT);

    // The panel leaves the group's caption free.
    CRect area = groupBox.GetClientRect();
    area.top += TextExtent(groupBox.GetFont(), groupBox.GetWindowText()).cy;
    area.InflateRect(-kBorder, -kBorder);
    panel->MoveWindow(&area, FALSE);
    panel->CreatePanelControls(entries);
    panel->LayOutPanel(CRect(CPoint(0, 0), area.Size()));
    panel->ShowWindow(SW_SHOWNA);
    return panel;
}

void CDispDlg::CreatePanelControls(std::span<const LayoutEntry> entries) {
    m_font.Reset(::CreateFont(kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, LoadText(IDS_TAB_FONT_FACE)));
    int step = 0;
    for (const LayoutEntry& entry : entries) {
        CLayoutItem item{entry};
        int id = kFirstControlId + kIdStep * step++;
        if (entry.kind == DispControlKind::EditField) {
            item.control = CreateLayoutControl(WC_EDIT, entry.value, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, id);
        } else if (entry.kind == DispControlKind::CheckBox) {
            item.control = CreateLayoutControl(WC_BUTTON, "", WS_TABSTOP | BS_LEFTTEXT | BS_CHECKBOX, id);
            CheckDlgButton(id, entry.value == "1");
        }
        if (entry.kind != DispControlKind::Text) id = kFirstLabelId + kIdStep * step++;
        item.labelWindow = CreateLayoutControl(WC_STATIC, entry.label, 0, id);
        m_items.push_back(std::move(item));
    }
}

HWND CDispDlg::CreateLayoutControl(const char* windowClass, const char* text, DWORD style, int id) {
    const HWND control = ::CreateWindow(windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, m_hWnd,
                                        reinterpret_cast<HMENU>(INT_PTR{id}), AfxGetInstanceHandle(), nullptr);
    if (control) {
        ::SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.Get()), FALSE);
    } else {
        ::Beep(kFailureBeepHertz, kFailureBeepMs);
    }
    return control;
}

RowSize CDispDlg::MeasureRow(const CLayoutItem& item) const {
    const auto extent = [&](const CString& text) { return TextExtent(m_font.Get(), text); };
    if (!item.control) return {extent(item.label), std::nullopt};
    if (item.kind == DispControlKind::CheckBox) {
        if (item.value != LoadText(IDS_NULL_PARAMETER)) return {extent(item.label), kCheckBoxSize};
        // Until it is clicked, the placeholder stands in the box's place, and shows the name of the type.
        const CSize placeholder = EditFieldSize(CSize(0, 0), extent(item.typeText), /*isString=*/false);
        return {extent(item.label),
                CSize(std::max(placeholder.cx, kCheckBoxSize.cx), std::max(placeholder.cy, kCheckBoxSize.cy))};
    }
    const bool isString = item.typeText.CompareNoCase("STRING") == 0;
    return {extent(item.label), EditFieldSize(extent(item.value), extent(item.typeText), isString)};
}

void CDispDlg::LayOutPanel(const CRect& area) {
    std::vector<RowSize> sizes;
    for (const CLayoutItem& item : m_items) sizes.push_back(MeasureRow(item));
    m_contentRect = MeasurePanelItems(sizes, area);

    const std::vector<RowPlace> places = PlacePanelItems(sizes, m_contentRect);
    for (size_t index = 0; index < m_items.size(); ++index) {
        const CLayoutItem& item = m_items[index];
        Move(item.labelWindow, places[index].label);
        Move(item.control, places[index].entry);
        if (item.control && item.value == LoadText(IDS_NULL_PARAMETER)) ShowNullPlaceholder(item);
    }
    UpdatePanelScrollRange();
}

HWND CDispDlg::GetPlaceholder(const CLayoutItem& item) const {
    return ::GetDlgItem(m_hWnd, ::GetDlgCtrlID(item.control) + CPlaceholderButton::kIdOffset);
}

void CDispDlg::ShowNullPlaceholder(const CLayoutItem& item) {
    if (GetPlaceholder(item)) return;
    // Where the control is now, since the panel may have scrolled.
    CRect rect;
    ::GetWindowRect(item.control, &rect);
    ScreenToClient(&rect);

    auto* placeholder = new CPlaceholderButton;
    const UINT id = ::GetDlgCtrlID(item.control) + CPlaceholderButton::kIdOffset;
    if (placeholder->Create(item.typeText, WS_CHILD | WS_VISIBLE, rect, this, id)) {
        placeholder->SetFont(m_font.Get());
        ::ShowWindow(item.control, SW_HIDE);
    }
    ::SetWindowText(item.control, "");
}

CString CDispDlg::GetItemText(const CLayoutItem& item) {
    if (item.kind != DispControlKind::CheckBox) return win::WindowText(item.control).c_str();
    return ::SendMessage(item.control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0";
}

void CDispDlg::ShowItemText(const CLayoutItem& item, const char* text) {
    if (const HWND placeholder = GetPlaceholder(item)) ::DestroyWindow(placeholder);
    ::SetWindowText(item.control, text);
    ::ShowWindow(item.control, SW_SHOWNA);
}

BOOL CDispDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const HWND control = ::GetDlgItem(m_hWnd, id);
    const auto item = control ? std::ranges::find(m_items, control, &CLayoutItem::control) : m_items.end();
    if (item == m_items.end()) return CDialog::OnCommand(wParam, lParam);

    if (item->kind == DispControlKind::CheckBox) {
        if (HIWORD(wParam) == BN_CLICKED) CheckDlgButton(id, !IsDlgButtonChecked(id));
    } else if (HIWORD(wParam) == EN_KILLFOCUS && GetItemText(*item).IsEmpty()) {
        ShowNullPlaceholder(*item);
    }
    return TRUE;
}

void CDispDlg::OnSize(UINT type, int width, int height) {
    CDialog::OnSize(type, width, height);
    if (!m_items.empty() && width > 0 && height > 0) UpdatePanelScrollRange();
}

void CDispDlg::UpdatePanelScrollRange() {
    ScrollTo(0);
    ::SetScrollRange(m_hWnd, SB_HORZ, 0, 0, FALSE);
    ::ShowScrollBar(m_hWnd, SB_HORZ, FALSE);
    const int limit = PanelScrollLimit(m_contentRect, GetClientRect());
    ::SetScrollRange(m_hWnd, SB_VERT, 0, limit, TRUE);
    ::ShowScrollBar(m_hWnd, SB_VERT, limit > 0);
    Invalidate();
}

void CDispDlg::OnVScroll(UINT code, UINT position, CWnd* /*bar*/) {
    switch (code) {
        case SB_LINEUP:
        case SB_PAGEUP:
            return ScrollTo(GetScrollPos(SB_VERT) - 1);
        case SB_LINEDOWN:
        case SB_PAGEDOWN:
            return ScrollTo(GetScrollPos(SB_VERT) + 1);
        case SB_THUMBTRACK:
            return ScrollTo(static_cast<int>(position));
        case SB_TOP:
            return ScrollTo(0);
    }
}

void CDispDlg::ScrollTo(int position) {
    const int previous = GetScrollPos(SB_VERT);
    position = std::clamp(position, 0, std::max(GetScrollLimit(SB_VERT), 0));
    if (position == previous) return;
    SetScrollPos(SB_VERT, position);
    ::ScrollWindow(m_hWnd, 0, (previous - position) * kPanelScrollStep, nullptr, nullptr);
    UpdateWindow();
}

void CDispDlg::OnDestroy() {
    m_items.clear();
    CDialog::OnDestroy();
}
