// Reading and working the tree controls of the palettes.
#pragma once

#include <windows.h>

#include <string>

#include "platform/windowtools/KFTree.h"
#include "shell/palettes/PaletteIds.h"
#include "shell/palettes/PaletteWnd.h"
#include "tests/support/Desktop.h"

namespace shell {

// Aborts the test when the palette is closed.
KFTree& TreeOf(const CPaletteWnd& palette, int controlId = IDC_PALETTE_TREE);

// The first column, with one blank in front for each level.
test::Texts OutlineOf(const KFTree& tree);
int IndexOf(const KFTree& tree, const std::string& text);

// On the screen.
POINT PointOn(const KFTree& tree, int index, int column = 0);

// These send the tree what the mouse and the keyboard would; points are on the screen.
void ClickTree(const KFTree& tree, POINT point, WPARAM keys = 0);
void DragFromTree(const KFTree& tree, POINT from, POINT to, WPARAM keysAtDrop = 0);
void SendKey(HWND window, UINT key);

}  // namespace shell
