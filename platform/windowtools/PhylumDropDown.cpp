/*
 * Shows the selector's nodes as a tree in a pop-up window and hands the user's choice back to the
 * selector. Open creates the window, then the tree, and fills it from the selector's node list;
 * each tree item carries its node's index as data, and CurrentNode reads it back. The tree reports
 * clicks and keys to WindowProc, which leads to a new description, a toggled item, a choice or
 * Close. A non-null m_tree marks the drop-down as ready, and until then messages get default
 * handling.
 */
#include "platform/windowtools/PhylumDropDown.h"

#include <algorithm>

#include "platform/windowtools/Drawing.h"
#include "platform/windowtools/PhylumSelector.h"
#include "platform/windowtools/WindowClass.h"

namespace {

constexpr char kDropDownClass[] = "KitbenchPhylumDropDown";
constexpr int kTreeId = 1;
constexpr int kDescriptionLines = 2;
constexpr int kDescriptionMargin = 4;

// The drop-down's size, in lines of its font.
constexpr int kMinWidthInLines = 16;
constexpr int kHeightInLines = 15;

}  // namespace

PhylumDropDown::~PhylumDropDown() {
    Close();
}

bool PhylumDropDown::Register() {
    return windowtools::RegisterWindowClass(windowtools::Module(), kDropDownClass, WindowProc, CS_DROPSHADOW);
}

void PhylumDropDown::Open() {
    Close();
    const HINSTANCE module = windowtools::Module();
    const RECT place = PlaceAtField();
    SetObjectInstance(CreateWindowExA(WS_EX_TOOLWINDOW, kDropDownClass, "", WS_POPUP | WS_BORDER | WS_CLIPCHILDREN,
                                      place.left, place.top, place.right - place.left, place.bottom - place.top,
                                      m_selector.m_hWnd, nullptr, module, nullptr));
    const RECT description = DescriptionRect();
    m_tree =
        KFTree::FromWindow(CreateWindowA(TREE_CONTROL_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, description.right,
                                         description.top, m_hWnd, reinterpret_cast<HMENU>(kTreeId), module, nullptr));
    // Close also removes the pop-up if that was created without its tree.
    if (!m_tree) return Close();

    SendMessageA(m_tree->Window(), WM_SETFONT, reinterpret_cast<WPARAM>(m_selector.Font()), FALSE);
    m_tree->ShowExpandButtons(true);
    m_tree->ShowLines(true);
    AddChildren(CPhylumSelector::kNoItem, 0);
    m_tree->SetCurrent(m_tree->FindItemData(m_selector.m_current));
    m_tree->ScrollIntoView(m_tree->GetCurrent());
    ShowDescription();
    ShowWindow(m_hWnd, SW_SHOW);
    // Showing the window runs message handlers, and WM_DESTROY or Close among them would have
    // cleared m_tree.
    if (m_tree) SetFocus(m_tree->Window());
}

void PhylumDropDown::Close() {
    const HWND window = m_hWnd;
    if (!window) return;
    // Asked before anything is torn down, as the focus is given back only if the drop-down had it.
    const bool hadFocus = IsChild(window, GetFocus());
    // Detached first, so that the deactivation caused by SetFocus and the messages of
    // DestroyWindow no longer reach HandleMessage. Otherwise losing the activation would post
    // another WM_CLOSE.
    RemoveObjectInstance();
    m_tree = nullptr;
    if (hadFocus && IsWindowVisible(m_selector.m_hWnd)) SetFocus(m_selector.m_hWnd);
    DestroyWindow(window);
}

RECT PhylumDropDown::PlaceAtField() const {
    RECT field{};
    GetWindowRect(m_selector.m_hWnd, &field);
    const int line = windowtools::LineHeight(m_selector.Font());
    const LONG right = std::max(field.right, field.left + kMinWidthInLines * line);
    const int height = kHeightInLines * line;
    const RECT below = windowtools::KeptOnScreen({field.left, field.bottom, right, field.bottom + height});
    // A rectangle that had to move up would cover the field, so the place above is taken instead.
    // With a field at 700..720, lines of 16 and a work area ending at 900, 720..960 moves to
    // 660..900; 660 is less than 720, so the result is 460..700.
    if (below.top >= field.bottom) return below;
    return windowtools::KeptOnScreen({field.left, field.top - height, right, field.top});
}

// The strip at the bottom; the tree gets what lies above it. Lines of 16 give 2 * 16 + 2 * 4 = 40
// pixels, and Paint takes the margins off again.
RECT PhylumDropDown::DescriptionRect() const {
    RECT rect{};
    GetClientRect(m_hWnd, &rect);
    rect.top = rect.bottom - kDescriptionLines * windowtools::LineHeight(m_selector.Font()) - 2 * kDescriptionMargin;
    return rect;
}

// Goes depth first, because the tree expects an item's descendants right after it. InsertItem
// accepts only parents that already exist, so children have higher indexes than their parent and
// the search can start behind it. Roots A and B followed by a child C of A are added as A, C, B.
void PhylumDropDown::AddChildren(int parent, int level) {
    const auto& nodes = m_selector.m_nodes;
    for (int node = parent + 1; node < std::ssize(nodes); ++node) {
        if (nodes[node].parent != parent) continue;
        const int index = m_tree->AddItem(nodes[node].item.text, level, node);
        m_tree->SetItemIcon(index, m_selector.IconOf(nodes[node].item));
        AddChildren(node, level + 1);
    }
}

int PhylumDropDown::CurrentNode() const {
    const int index = m_tree->GetCurrent();
    return index == KFTree::kNone ? CPhylumSelector::kNoItem : static_cast<int>(m_tree->GetItemData(index));
}

LRESULT CALLBACK PhylumDropDown::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* dropDown = static_cast<PhylumDropDown*>(GetObjectInstance(window));
    if (!dropDown || !dropDown->m_tree) return DefWindowProcA(window, message, wParam, lParam);
    try {
        return dropDown->HandleMessage(message, wParam, lParam);
    } catch (...) {
        // An exception must not pass through the system code that called this procedure.
        return 0;
    }
}

LRESULT PhylumDropDown::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_COMMAND:
            // Menus and accelerators send a zero lParam; a control sends its window handle.
            if (lParam) OnTreeNotice(static_cast<TreeNotice>(HIWORD(wParam)));
            return 0;
        case WM_VKEYTOITEM:
            return OnKey(LOWORD(wParam));
        case WM_HELP:
            m_selector.ShowHelp(CurrentNode());
            return TRUE;
        case WM_ACTIVATE:
            // A window cannot safely be destroyed in the middle of losing the activation.
            if (LOWORD(wParam) == WA_INACTIVE) PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
            return 0;
        case WM_CLOSE:
            Close();
            return 0;
        // Reached when something other than Close destroys the window, such as the end of its
        // owner, since Close detaches the object beforehand.
        case WM_DESTROY:
            m_tree = nullptr;
            RemoveObjectInstance();
            return 0;
        default:
            return DefWindowProcA(m_hWnd, message, wParam, lParam);
    }
}

void PhylumDropDown::OnTreeNotice(TreeNotice notice) {
    if (notice == TreeNotice::CurrentChanged) {
        ShowDescription();
    } else if (notice == TreeNotice::CellClick) {
        // This destroys the tree while it is still sending the notice, so m_tree must not be used
        // afterwards.
        ChooseCurrent();
    } else if (AsksToToggle(notice)) {
        const int index = m_tree->GetCurrent();
        m_tree->SetExpanded(index, !m_tree->IsExpanded(index), /*subtree=*/false);
    }
}

int PhylumDropDown::OnKey(UINT key) {
    switch (key) {
        case VK_RETURN:
        case VK_SPACE:
        case VK_TAB:
            ChooseCurrent();
            return kTreeKeyHandled;
        case VK_ESCAPE:
        case VK_F4:
            Close();
            return kTreeKeyHandled;
        default:
            return kTreeKeyDefault;
    }
}

void PhylumDropDown::ShowDescription() {
    m_description = m_selector.DescriptionOf(CurrentNode());
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

// The node is read first because Close clears m_tree. Closing before Choose means that the
// selection handler runs with the drop-down gone.
void PhylumDropDown::ChooseCurrent() {
    const int node = CurrentNode();
    Close();
    m_selector.Choose(node);
}

void PhylumDropDown::Paint() const {
    const win::PaintDC dc(m_hWnd);
    const win::Selected font(dc, m_selector.Font());
    RECT rect = DescriptionRect();
    windowtools::FillWithSystemColor(dc, rect, COLOR_INFOBK);
    DrawEdge(dc, &rect, EDGE_ETCHED, BF_TOP);
    InflateRect(&rect, -kDescriptionMargin, -kDescriptionMargin);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    DrawTextA(dc, m_description.c_str(), -1, &rect, DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
}
