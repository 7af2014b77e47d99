#include "shell/app/DTApp.h"

#include "platform/engine/Engine.h"
#include "shell/behavior/BehaviorPalette.h"
#include "shell/palettes/DebugPalette.h"
#include "shell/palettes/MainPalette.h"
#include "shell/palettes/ObjectListPalette.h"
#include "shell/palettes/PluginListPalette.h"
#include "shell/palettes/PriorityPalette.h"
#include "shell/stage/UndoStack.h"
#include "shell/window/ShowPalettes.h"

namespace shell {
namespace {

CDTApp* g_app = nullptr;

}  // namespace

CDTApp::CDTApp(HINSTANCE instance)
    : m_hInstance(instance),
      m_uStack(std::make_unique<CUndoStack>()),
      m_pMainPalette(std::make_unique<CMainPalette>()),
      m_pObjectList(std::make_unique<CObjectListPalette>()),
      m_pPriorities(std::make_unique<CPriorityPalette>()),
      m_pBehavior(std::make_unique<CBehaviorPalette>()),
      m_pDebug(std::make_unique<CDebugPalette>()),
      m_pPlugList(std::make_unique<CPluginListPalette>()),
      m_pShowPalettesButton(std::make_unique<CShowPalettesButton>()) {
    g_app = this;
}

CDTApp::~CDTApp() {
    m_recentPages.clearAndDestroy();
    m_clipboard.clearAndDestroy();
    g_app = nullptr;
}

void CDTApp::ResetPageState() {
    m_hChildDialog = nullptr;
    m_bDirty = false;
    m_bHideEdges = false;
    m_bRunning = false;
    m_nextObjectId = 1;
}

std::array<CPaletteWnd*, 3> CDTApp::PagePalettes() const {
    return {m_pObjectList.get(), m_pPriorities.get(), m_pBehavior.get()};
}

CDTApp& App() {
    return *g_app;
}

KFScrnmgr* Screen() {
    return GetScreenManager(App().m_hStageWnd);
}

KFGroup* CurrentGroup() {
    KFScrnmgr* screen = Screen();
    return screen ? screen->CurrentGroup() : nullptr;
}

}  // namespace shell
