/*
 * Keeps one tree control fitted to the palette's client area and gives derived palettes helpers
 * for it, all relying on the handle held from OnOpen to OnClose.
 */
#include "shell/palettes/TreePalette.h"

#include "platform/windowtools/KFTree.h"
#include "shell/palettes/PaletteIds.h"

namespace shell {

void CTreePalette::OnOpen() {
    m_hWndTree = Control(IDC_PALETTE_TREE);
    Tree().ShowExpandButtons(true);
}

void CTreePalette::OnClose() {
    m_hWndTree = nullptr;
}

void CTreePalette::OnSize(SIZE client) {
    MoveWindow(m_hWndTree, 0, 0, client.cx, client.cy, TRUE);
}

KFTree& CTreePalette::Tree() const {
    return *KFTree::FromWindow(m_hWndTree);
}

void CTreePalette::ToggleCurrentItem() {
    KFTree& tree = Tree();
    // GetKeyState is negative while the key is down.
    tree.SetExpanded(tree.GetCurrent(), !tree.IsExpanded(tree.GetCurrent()), /*subtree=*/GetKeyState(VK_CONTROL) < 0);
}

void CTreePalette::ReleaseRightButton(POINT screenPoint) const {
    if (!m_hWndTree) return;
    // WM_RBUTTONUP carries client coordinates, whereas the caller's point is on the screen.
    ScreenToClient(m_hWndTree, &screenPoint);
    SendMessageA(m_hWndTree, WM_RBUTTONUP, 0, MAKELPARAM(screenPoint.x, screenPoint.y));
}

}  // namespace shell
