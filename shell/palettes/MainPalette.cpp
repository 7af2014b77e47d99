#include "shell/palettes/MainPalette.h"

#include <algorithm>

#include "platform/windowtools/Drawing.h"
#include "shell/palettes/PaletteIds.h"
#include "shell/palettes/PopupMenu.h"

namespace shell {
namespace {

struct MenuButton {
    int id;
    int bitmap;
    const char* menu;
};

constexpr MenuButton kButtons[] = {
    {IDC_MAIN_FILE, IDB_FILE_BUTTON, "FILEMENU"},
    {IDC_MAIN_OBJECT, IDB_OBJECT_BUTTON, "IMGOBJMENU"},
    {IDC_MAIN_GLOBAL, IDB_GLOBAL_BUTTON, "GLOBALMENU"},
};

const MenuButton* FindButton(int id) {
    const auto found = std::ranges::find(kButtons, id, &MenuButton::id);
    return found == std::end(kButtons) ? nullptr : found;
}

}  // namespace

CMainPalette::CMainPalette() : CPaletteWnd({.dialogId = IDD_MAIN_PALETTE, .helpId = 0, .keepSize = true}) {}

HWND CMainPalette::Show(HINSTANCE instance, HWND owner, HWND commandWindow) {
    m_commandWindow = commandWindow;
    return Open(instance, owner);
}

INT_PTR CMainPalette::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_DRAWITEM) return CPaletteWnd::HandleMessage(message, wParam, lParam);
    DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return TRUE;
}

void CMainPalette::DrawButton(const DRAWITEMSTRUCT& item) const {
    const MenuButton* button = FindButton(static_cast<int>(item.CtlID));
    if (!button || !(item.itemAction & ODA_DRAWENTIRE)) return;
    RECT face = item.rcItem;
    DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH);
    const win::UniqueBitmap bitmap(LoadBitmapA(m_hInstance, MAKEINTRESOURCEA(button->bitmap)));
    windowtools::DrawTransparentBitmap(item.hDC, bitmap.Get(), item.rcItem);
}

void CMainPalette::OnCommand(int id, int /*code*/) {
    if (id == IDCANCEL) {
        Close();
    } else if (const MenuButton* button = FindButton(id)) {
        ShowPopupMenu(m_hInstance, m_hWnd, m_commandWindow, button->menu, PointerPosition(m_hWnd));
    }
}

}  // namespace shell
