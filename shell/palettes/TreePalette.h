// The base of the palettes whose whole client area is one tree control.
#pragma once

#include "shell/palettes/PaletteWnd.h"

class KFTree;

namespace shell {

class CTreePalette : public CPaletteWnd {
protected:
    using CPaletteWnd::CPaletteWnd;

    void OnOpen() override;
    void OnClose() override;
    void OnSize(SIZE client) override;

    // Only while the palette is open.
    KFTree& Tree() const;
    // Expands or collapses the current item; with Ctrl held, its whole subtree.
    void ToggleCurrentItem();
    // A menu takes the release of the button that opened it; this hands the tree one in its place.
    void ReleaseRightButton(POINT screenPoint) const;

    HWND m_hWndTree = nullptr;
};

}  // namespace shell
