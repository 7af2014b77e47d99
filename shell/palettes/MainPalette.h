// The main palette: three picture buttons that drop the File, Object and Global menus.
#pragma once

#include "shell/palettes/PaletteWnd.h"

namespace shell {

class CMainPalette : public CPaletteWnd {
public:
    CMainPalette();

    using CPaletteWnd::Show;
    // The menus' commands go to `commandWindow`.
    HWND Show(HINSTANCE instance, HWND owner, HWND commandWindow);

private:
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(int id, int code) override;
    void DrawButton(const DRAWITEMSTRUCT& item) const;

    HWND m_commandWindow = nullptr;
};

}  // namespace shell
