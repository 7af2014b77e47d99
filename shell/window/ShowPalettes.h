// Showing and hiding all open palettes together.
#pragma once

#include "platform/windowtools/CaptionButton.h"
#include "shell/app/DTApp.h"

namespace shell {

enum class PaletteVisibility { Hide = 0, Show = 1, Toggle = 3 };

// The palettes that hiding leaves alone. These are not the bits of CDTApp::m_restorePalettes.
enum KeepPalettes : unsigned {
    kKeepNoPalette = 0,
    kKeepMainPalette = 0x1,
    kKeepDebugPalette = 0x2,
    kKeepSceneItemsPalette = 0x4,
    kKeepPrioritiesPalette = 0x10,
    kKeepBehaviorPalette = 0x20,
    kKeepPluginsPalette = 0x80,
};

void ShowPalettes(PaletteVisibility mode, unsigned keep = kKeepNoPalette);

// Empty, or empty and refill, the palettes that follow the page.
void ClearPalettes();
void RefreshPalettes();

// Opens a palette over the main window and answers its window.
template <typename Palette>
HWND OpenPalette(Palette& palette) {
    return palette.Show(App().m_hInstance, App().m_hMainWnd);
}

// The button on the main window's caption that hides and shows the palettes.
class CShowPalettesButton : public CCaptionButton {
private:
    void OnClick() override;
};

}  // namespace shell
