#include "shell/window/ShowPalettes.h"

#include <utility>

#include "shell/behavior/BehaviorPalette.h"
#include "shell/palettes/DebugPalette.h"
#include "shell/palettes/MainPalette.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/palettes/PluginListPalette.h"
#include "shell/palettes/PriorityPalette.h"

namespace shell {

void ShowPalettes(PaletteVisibility mode, unsigned keep) {
    CDTApp& app = App();
    app.m_palettesVisible =
        mode == PaletteVisibility::Toggle ? !app.m_palettesVisible : mode == PaletteVisibility::Show;

    const std::pair<CPaletteWnd*, KeepPalettes> palettes[] = {
        {app.m_pMainPalette.get(), kKeepMainPalette},      {app.m_pDebug.get(), kKeepDebugPalette},
        {app.m_pObjectList.get(), kKeepSceneItemsPalette}, {app.m_pPriorities.get(), kKeepPrioritiesPalette},
        {app.m_pBehavior.get(), kKeepBehaviorPalette},     {app.m_pPlugList.get(), kKeepPluginsPalette},
    };
    for (const auto& [palette, bit] : palettes) {
        if (palette->m_hWnd && (app.m_palettesVisible || !(keep & bit))) palette->Show(app.m_palettesVisible);
    }
    SetFocus(app.m_hMainWnd);
}

void ClearPalettes() {
    for (CPaletteWnd* palette : App().PagePalettes()) palette->Clear();
}

void RefreshPalettes() {
    ClearPalettes();
    for (CPaletteWnd* palette : App().PagePalettes()) palette->Fill();
}

void CShowPalettesButton::OnClick() {
    ShowPalettes(PaletteVisibility::Toggle);
    if (const ToolPaletteMinMaxHook hook = App().m_toolPaletteMinMaxHook) hook();
}

}  // namespace shell
