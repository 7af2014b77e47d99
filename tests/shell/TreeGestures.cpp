/*
 * Finds palette trees, reads their rows and plays mouse and keyboard gestures on them. Gestures
 * take screen points, as PointOn returns them, and each message converts its point to the client
 * area of the tree's window.
 */
#include "tests/shell/TreeGestures.h"

namespace shell {
namespace {

void SendMouse(HWND window, UINT message, POINT point, WPARAM keys) {
    ScreenToClient(window, &point);
    SendMessageA(window, message, keys, MAKELPARAM(point.x, point.y));
}

}  // namespace

KFTree& TreeOf(const CPaletteWnd& palette, int controlId) {
    KFTree* tree = KFTree::FromWindow(GetDlgItem(palette.m_hWnd, controlId));
    if (!tree) test::Abort("the palette has no such tree");
    return *tree;
}

test::Texts OutlineOf(const KFTree& tree) {
    test::Texts lines;
    // A row "Lamp" at level 2 becomes "  Lamp", so one list of strings shows both order and
    // nesting.
    for (int i = 0; i < tree.GetCount(); ++i) lines.push_back(std::string(tree.GetLevel(i), ' ') + tree.GetText(i));
    return lines;
}

// The first row from the top wins when several have the same text.
int IndexOf(const KFTree& tree, const std::string& text) {
    for (int i = 0; i < tree.GetCount(); ++i) {
        if (tree.GetText(i) == text) return i;
    }
    test::Abort("the tree has no item " + text);
}

POINT PointOn(const KFTree& tree, int index, int column) {
    return test::ToScreen(tree.Window(), test::Centre(tree.GetCellRect(index, column)));
}

void ClickTree(const KFTree& tree, POINT point, WPARAM keys) {
    const HWND window = tree.Window();
    SendMouse(window, WM_LBUTTONDOWN, point, keys | MK_LBUTTON);
    SendMouse(window, WM_LBUTTONUP, point, keys);
}

// All three messages go to the tree, even when the drop point lies over another window, as they
// would with the mouse captured. Modifier keys count only at the drop.
void DragFromTree(const KFTree& tree, POINT from, POINT to, WPARAM keysAtDrop) {
    SendMouse(tree.Window(), WM_LBUTTONDOWN, from, MK_LBUTTON);
    SendMouse(tree.Window(), WM_MOUSEMOVE, to, MK_LBUTTON);
    SendMouse(tree.Window(), WM_LBUTTONUP, to, keysAtDrop);
}

void SendKey(HWND window, UINT key) {
    SendMessageA(window, WM_KEYDOWN, key, 0);
}

}  // namespace shell
