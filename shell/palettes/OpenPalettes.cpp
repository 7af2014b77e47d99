// CDTApp: remembering which palettes were open at exit, and opening them again at start-up.
#include <utility>

#include "shell/app/DTApp.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/palettes/DebugPalette.h"
#include "shell/palettes/MainPalette.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/palettes/PluginListPalette.h"
#include "shell/palettes/PriorityPalette.h"

namespace shell {
namespace {

// The bits of the setting RestorePalettes.
constexpr int kMainPaletteOpen = 0x1;
constexpr int kSceneItemsOpen = 0x2;
constexpr int kPrioritiesOpen = 0x8;
constexpr int kBehaviorOpen = 0x10;
constexpr int kDebugOpen = 0x20;
constexpr int kPluginsOpen = 0x40;

}  // namespace

void CDTApp::ClosePalettes() {
    const std::pair<CPaletteWnd*, int> palettes[] = {
        {m_pMainPalette.get(), kMainPaletteOpen},
        {m_pObjectList.get(), kSceneItemsOpen},
        {m_pPriorities.get(), kPrioritiesOpen},
        {m_pBehavior.get(), kBehaviorOpen},
        {m_pDebug.get(), kDebugOpen},
        {m_pPlugList.get(), kPluginsOpen},
    };
    m_restorePalettes = 0;
    for (const auto& [palette, bit] : palettes) {
        if (palette->m_hWnd) m_restorePalettes |= bit;
        palette->Close();
    }
}

void CDTApp::RestorePalettes() {
    if (m_restorePalettes & kSceneItemsOpen) m_pObjectList->Show(m_hInstance, m_hMainWnd);
    if (m_restorePalettes & kPrioritiesOpen) m_pPriorities->Show(m_hInstance, m_hMainWnd);
    if (m_restorePalettes & kBehaviorOpen) m_pBehavior->Show(m_hInstance, m_hMainWnd);
    if (m_restorePalettes & kDebugOpen) m_pDebug->Show(m_hInstance, m_hMainWnd);
    if (m_restorePalettes & kPluginsOpen) m_pPlugList->Show(m_hInstance, m_hMainWnd);
}

}  // namespace shell
