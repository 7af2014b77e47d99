/*
 * Keeps a hierarchy of items, shows the current one in a field and opens a drop-down to choose
 * another. The nodes lie in one flat vector, each with its parent's index, and that index
 * identifies a node here and in the drop-down. A user's choice comes back through Choose, which
 * updates the field by SetCurrent and then calls OnItemSelected; SelectItem sets the current item
 * without that call. The nodes do not depend on the window, so they can be filled before Create
 * and outlast Destroy.
 */
#include "platform/windowtools/PhylumSelector.h"

#include <algorithm>
#include <utility>

#include "platform/windowtools/ContextHelp.h"
#include "platform/windowtools/Drawing.h"
#include "platform/windowtools/PhylumDropDown.h"
#include "platform/windowtools/WindowClass.h"

namespace {

constexpr char kFieldClass[] = "KitbenchPhylumSelector";
constexpr int kMaxDescription = 256;
constexpr int kGap = 3;

}  // namespace

bool RegisterPhylumSelector(HINSTANCE instance) {
    // Stops at the first failure. The field repaints fully on resizing because its arrow sits at
    // the right edge.
    return RegisterTreeControl(instance) && PhylumDropDown::Register() &&
           windowtools::RegisterWindowClass(instance, kFieldClass, CPhylumSelector::FieldProc,
                                            CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW);
}

CPhylumSelector::CPhylumSelector() : m_dropDown(std::make_unique<PhylumDropDown>(*this)) {}

CPhylumSelector::~CPhylumSelector() {
    // Done in the body, while m_dropDown still exists: WM_NCDESTROY arrives during this call and
    // closes the drop-down.
    Destroy();
}

bool CPhylumSelector::Create(HWND parent, const RECT& rect, DWORD style, int controlId) {
    Destroy();
    // The object is attached after creation, so the messages sent during CreateWindowA get default
    // handling.
    SetObjectInstance(CreateWindowA(kFieldClass, "", style, rect.left, rect.top, rect.right - rect.left,
                                    rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(INT_PTR{controlId}),
                                    windowtools::Module(), nullptr));
    return m_hWnd != nullptr;
}

void CPhylumSelector::Destroy() {
    if (m_hWnd) DestroyWindow(m_hWnd);
}

void CPhylumSelector::Clean() {
    // The open tree refers to nodes and icons by index and handle, so it goes first. The current
    // index is reset before the nodes are cleared, or it would point past the end of the vector.
    m_dropDown->Close();
    SetCurrent(kNoItem);
    m_nodes.clear();
    m_icons.clear();
}

int CPhylumSelector::AddIcon(HINSTANCE instance, WORD iconId) {
    const SIZE size = windowtools::SmallIconSize();
    win::UniqueIcon icon(
        static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(iconId), IMAGE_ICON, size.cx, size.cy, 0)));
    if (!icon) return kNoIcon;
    m_icons.push_back(std::move(icon));
    return static_cast<int>(m_icons.size()) - 1;
}

// With kNoItem as parent the item becomes a root. Nodes are only appended, so an index stays valid
// until Clean. An open drop-down shows a new item at its next opening.
int CPhylumSelector::InsertItem(int parent, PhylumItem item) {
    if (parent < kNoItem || parent >= std::ssize(m_nodes)) return kNoItem;
    m_nodes.push_back({std::move(item), parent});
    return static_cast<int>(m_nodes.size()) - 1;
}

// The first match wins among duplicates. Without a match the current item is cleared and the
// result is false.
bool CPhylumSelector::SelectItem(std::int32_t type, std::int32_t id) {
    const auto found =
        std::ranges::find_if(m_nodes, [&](const Node& node) { return node.item.type == type && node.item.id == id; });
    SetCurrent(found == m_nodes.end() ? kNoItem : static_cast<int>(found - m_nodes.begin()));
    return m_current != kNoItem;
}

// The index is not checked: it must be kNoItem or belong to a node. Paint takes its text from the
// node, so the window text merely serves those who ask the window for it.
void CPhylumSelector::SetCurrent(int node) {
    m_current = node;
    if (!m_hWnd) return;
    SetWindowTextA(m_hWnd, GetCurrentText().c_str());
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

std::optional<PhylumItem> CPhylumSelector::GetCurrentItem() const {
    if (m_current == kNoItem) return std::nullopt;
    return m_nodes[m_current].item;
}

std::string CPhylumSelector::GetCurrentText() const {
    return m_current == kNoItem ? std::string() : m_nodes[m_current].item.text;
}

void CPhylumSelector::Choose(int node) {
    if (node == kNoItem || node == m_current) return;
    // Copies, since the handler may clean the picker.
    const std::optional<PhylumItem> previous = GetCurrentItem();
    const PhylumItem chosen = m_nodes[node].item;
    SetCurrent(node);
    // Comes last, as the handler may have emptied m_nodes by the time it returns.
    OnItemSelected(previous, chosen);
}

std::string CPhylumSelector::DescriptionOf(int node) {
    if (node == kNoItem) return {};
    // A copy, so that the name passed on stays valid if GetItemText changes the nodes. The item's
    // own description takes precedence over that call.
    const PhylumItem item = m_nodes[node].item;
    if (!item.description.empty()) return item.description;
    // The extra zeroed character ends the string even when all 256 are filled.
    char description[kMaxDescription + 1]{};
    GetItemText(item.type, item.id, item.text.c_str(), description, kMaxDescription);
    return description;
}

void CPhylumSelector::ShowHelp(int node) {
    if (node == kNoItem) return;
    const PhylumItem item = m_nodes[node].item;
    std::string helpFile;
    const DWORD context = GetItemHelp(item.type, item.id, item.text.c_str(), helpFile);
    PLWDoContextHelp(context, helpFile.c_str());
}

HFONT CPhylumSelector::Font() const {
    // The parent's font serves both the field and its drop-down. A null answer stands for the
    // system font, and the default GUI font is used in its place.
    const auto font = reinterpret_cast<HFONT>(SendMessageA(GetParent(m_hWnd), WM_GETFONT, 0, 0));
    return font ? font : windowtools::DefaultFont();
}

HICON CPhylumSelector::IconOf(const PhylumItem& item) const {
    // For an index out of range the result is null, and Paint then gives the icon's room to the
    // text.
    return item.icon >= 0 && item.icon < std::ssize(m_icons) ? m_icons[item.icon].Get() : nullptr;
}

LRESULT CALLBACK CPhylumSelector::FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* selector = static_cast<CPhylumSelector*>(GetObjectInstance(window));
    if (!selector) return DefWindowProcA(window, message, wParam, lParam);
    try {
        return selector->HandleMessage(message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

LRESULT CPhylumSelector::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_GETDLGCODE:
            // Takes Tab, the arrows and characters away from the dialog's own handling. WM_KEYDOWN
            // passes on to the parent whatever key the field does not use, so Tab is left to the
            // parent.
            return DLGC_WANTTAB | DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(m_hWnd, nullptr, FALSE);
            return 0;
        case WM_SHOWWINDOW:
            // The drop-down is a separate pop-up window and would stay on screen when the field is
            // hidden.
            if (!wParam) m_dropDown->Close();
            return 0;
        case WM_MOUSEACTIVATE:
            // The activation is about to close an open drop-down; the same press must not reopen it.
            if (m_dropDown->m_hWnd) return MA_ACTIVATEANDEAT;
            break;
        case WM_LBUTTONDOWN:
            SetFocus(m_hWnd);
            m_dropDown->m_hWnd ? m_dropDown->Close() : m_dropDown->Open();
            return 0;
        case WM_SYSKEYDOWN:
            // Alt+Down arrives as a system key; the others, Alt+F4 among them, must reach the
            // default handling.
            if (wParam != VK_DOWN) break;
            m_dropDown->Open();
            return 0;
        case WM_KEYDOWN:
            if (wParam != VK_F4 && wParam != VK_SPACE) return SendMessageA(GetParent(m_hWnd), message, wParam, lParam);
            m_dropDown->Open();
            return 0;
        case WM_COMMAND:
            return SendMessageA(GetParent(m_hWnd), message, wParam, lParam);
        case WM_HELP:
            // Default handling passes the request on to the parent window.
            if (m_current == kNoItem) break;
            ShowHelp(m_current);
            return TRUE;
        case WM_NCDESTROY:
            // Close still looks at the field's m_hWnd, so the object is detached after it.
            m_dropDown->Close();
            RemoveObjectInstance();
            return 0;
    }
    return DefWindowProcA(m_hWnd, message, wParam, lParam);
}

void CPhylumSelector::Paint() const {
    const windowtools::BufferedPaint paint(m_hWnd);
    const HDC dc = paint.Dc();
    const win::Selected font(dc, Font());
    RECT field{};
    GetClientRect(m_hWnd, &field);
    RECT arrow = field;
    // One value splits the field: with a width of 200 and an arrow of 17, the text part is 0..183
    // and the arrow 183..200.
    arrow.left = field.right -= GetSystemMetrics(SM_CXVSCROLL);
    windowtools::FillWithSystemColor(dc, field, COLOR_WINDOW);
    DrawFrameControl(dc, &arrow, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);

    if (const std::optional<PhylumItem> item = GetCurrentItem()) {
        RECT label{field.left + kGap, field.top, field.right - kGap, field.bottom};
        if (const HICON icon = IconOf(*item)) {
            const LONG iconRight = label.left + windowtools::SmallIconSize().cx;
            windowtools::DrawSmallIcon(dc, icon, {label.left, label.top, iconRight, label.bottom});
            // With a gap of 3 and an icon 16 wide, the icon takes 3..19 and the text starts at 22.
            label.left = iconRight + kGap;
        }
        windowtools::DrawLabel(dc, item->text, label, GetSysColor(COLOR_WINDOWTEXT));
    }
    if (GetFocus() == m_hWnd) windowtools::DrawFocusFrame(dc, field);
}
