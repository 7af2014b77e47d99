// The frame's message map, and the rules that enable its commands.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/ProjectFrame.h"
#include "editor/appmanager/tree/ProjTree.h"
#include "editor/foundation/FoundationIds.h"
#include "platform/classlib/ResourceIds.h"
#include "platform/classlib/app/CmdUI.h"

BEGIN_MESSAGE_MAP(CProjectFrame, CEditorFrame)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SHOWWINDOW()
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CLOCK, OnUpdateClockPane)

    // File
    ON_COMMAND(ID_NEW_SCENE_OBJECT, OnNewObject)
    ON_UPDATE_COMMAND_UI(ID_NEW_SCENE_OBJECT, OnUpdateNewObject)
    ON_COMMAND(ID_NEW_SCENE, OnFileNewScene)
    ON_UPDATE_COMMAND_UI(ID_NEW_SCENE, OnUpdateNewScene)
    ON_COMMAND(ID_NEW_APPLICATION, OnNewApplication)
    ON_UPDATE_COMMAND_UI(ID_NEW_APPLICATION, OnUpdateNewApplication)
    ON_COMMAND(ID_OPEN_SCENE, OnFileOpen)
    ON_UPDATE_COMMAND_UI(ID_OPEN_SCENE, OnUpdateFileOpen)
    ON_COMMAND(ID_FILE_CLOSE, DoClose)
    ON_UPDATE_COMMAND_UI(ID_FILE_CLOSE, OnUpdateIfSceneEditable)
    ON_COMMAND(ID_SAVE_SCENE, OnFileSave)
    ON_UPDATE_COMMAND_UI(ID_SAVE_SCENE, OnUpdateIfSceneEditable)
    ON_COMMAND(ID_CONNECT, OnConnect)
    ON_UPDATE_COMMAND_UI(ID_CONNECT, OnUpdateConnect)
    ON_COMMAND(ID_DISCONNECT, OnDisconnect)
    ON_UPDATE_COMMAND_UI(ID_DISCONNECT, OnUpdateIfReady)
    ON_COMMAND(ID_DATABASE_ADMINISTRATION, OnDatabaseAdministration)
    ON_UPDATE_COMMAND_UI(ID_DATABASE_ADMINISTRATION, OnUpdateDatabaseAdministration)
    ON_COMMAND(ID_PROJECT_PRINT, OnPrintTree)
    ON_UPDATE_COMMAND_UI(ID_PROJECT_PRINT, OnUpdatePrintTree)
    ON_COMMAND(ID_PROJECT_EXIT, DestroyWindow)

    // Edit
    ON_COMMAND(ID_PROJECT_CUT, OnCut)
    ON_UPDATE_COMMAND_UI(ID_PROJECT_CUT, OnUpdateCut)
    ON_COMMAND(ID_PROJECT_COPY, OnCopy)
    ON_UPDATE_COMMAND_UI(ID_PROJECT_COPY, OnUpdateCopy)
    ON_COMMAND(ID_PROJECT_PASTE, OnPaste)
    ON_UPDATE_COMMAND_UI(ID_PROJECT_PASTE, OnUpdatePaste)
    ON_COMMAND(ID_PROJECT_DELETE, OnDelete)
    ON_UPDATE_COMMAND_UI(ID_PROJECT_DELETE, OnUpdateDelete)
    ON_COMMAND(ID_EDIT_APPLICATION_HTML, OnEditApplicationHtml)
    ON_UPDATE_COMMAND_UI(ID_EDIT_APPLICATION_HTML, OnUpdateIfSceneEditable)
    ON_COMMAND(ID_SET_SCENE_PALETTE, OnSetScenePalette)
    ON_UPDATE_COMMAND_UI(ID_SET_SCENE_PALETTE, OnUpdateIfSceneEditable)
    ON_COMMAND(ID_SET_APPLICATION_PALETTE, OnSetApplicationPalette)
    ON_UPDATE_COMMAND_UI(ID_SET_APPLICATION_PALETTE, OnUpdateSetApplicationPalette)

    // Tools
    ON_COMMAND(ID_RUN_SCENE, OnRunScene)
    ON_UPDATE_COMMAND_UI(ID_RUN_SCENE, OnUpdateRunScene)
    ON_COMMAND(ID_DEBUG_SCENE, OnDebugScene)
    ON_UPDATE_COMMAND_UI(ID_DEBUG_SCENE, OnUpdateDebugScene)
    ON_COMMAND(ID_COMPILE_SELECTION, OnCompile)
    ON_UPDATE_COMMAND_UI(ID_COMPILE_SELECTION, OnUpdateCompile)
    ON_UPDATE_COMMAND_UI(ID_COMPILE_WEB, OnUpdateCompileWeb)
    ON_COMMAND(ID_PUBLISH_WEB, OnPublishWeb)
    ON_UPDATE_COMMAND_UI(ID_PUBLISH_WEB, OnUpdateIfScenesSelected)
    ON_COMMAND(ID_CREATE_DISTRIBUTION_EXE, OnCreateDistributionExe)
    ON_UPDATE_COMMAND_UI(ID_CREATE_DISTRIBUTION_EXE, OnUpdateIfScenesSelected)
    ON_COMMAND(ID_PREPARE_TO_UNLOAD, OnPrepareToUnload)
    ON_UPDATE_COMMAND_UI(ID_PREPARE_TO_UNLOAD, OnUpdateIfReady)
    ON_COMMAND(ID_IMPORT_APPLICATION, OnImportApplication)
    ON_UPDATE_COMMAND_UI(ID_IMPORT_APPLICATION, OnUpdateIfReady)
    ON_COMMAND(ID_EXPORT_APPLICATION, OnExportApplication)
    ON_UPDATE_COMMAND_UI(ID_EXPORT_APPLICATION, OnUpdateExportApplication)
    ON_COMMAND(ID_GENERATE_STATIC_CACHE, OnGenerateStaticCache)
    ON_UPDATE_COMMAND_UI(ID_GENERATE_STATIC_CACHE, OnUpdateIfScenesSelected)
    ON_COMMAND(ID_REFRESH_APPLICATION_TREE, OnRefreshApplicationTree)
    ON_COMMAND(ID_REFRESH_FAMILY_LIST, OnRefreshFamilyList)
    ON_COMMAND(ID_REFRESH_CLASS_DATA, OnRefreshClassData)
    ON_COMMAND(ID_REFRESH_EVERYTHING, OnRefreshAll)
    ON_UPDATE_COMMAND_UI_RANGE(ID_REFRESH_APPLICATION_TREE, ID_REFRESH_EVERYTHING, OnUpdateIfReady)
    ON_COMMAND(ID_DEFAULT_ATTRIBUTES, OnDefaultAttributes)
    ON_UPDATE_COMMAND_UI(ID_DEFAULT_ATTRIBUTES, OnUpdateIfSceneEditable)

    // Help
    ON_COMMAND(ID_HELP_INDEX, OnHelpIndex)
    ON_COMMAND(ID_CONTEXT_HELP, OnContextHelp)
    ON_COMMAND(ID_PROJECT_ABOUT, OnAbout)
END_MESSAGE_MAP()

void CProjectFrame::OnUpdateIfReady(CCmdUI* ui) {
    ui->Enable(IsReady());
}

void CProjectFrame::OnUpdateIfSceneEditable(CCmdUI* ui) {
    ui->Enable(IsReady() && IsSceneOpen());
}

void CProjectFrame::OnUpdateIfScenesSelected(CCmdUI* ui) {
    ui->Enable(IsReady() && (IsApplicationSelected() || GetSelectedItemKind() == ProjectItemKind::Scene));
}

void CProjectFrame::OnUpdateConnect(CCmdUI* ui) {
    ui->Enable(!IsConnected() && !IsSceneRunning());
}

void CProjectFrame::OnUpdateDatabaseAdministration(CCmdUI* ui) {
    ui->Enable(IsConnected());
}

void CProjectFrame::OnUpdateNewObject(CCmdUI* ui) {
    ui->Enable(IsConnected() && IsSceneOpen());
}

void CProjectFrame::OnUpdateNewScene(CCmdUI* ui) {
    ui->Enable(IsReady() && GetSelectedItemKind() == ProjectItemKind::Application);
}

void CProjectFrame::OnUpdateNewApplication(CCmdUI* ui) {
    ui->Enable(IsReady() && GetSelectedItemKind() != ProjectItemKind::Scene);
}

void CProjectFrame::OnUpdateFileOpen(CCmdUI* ui) {
    ui->Enable(IsReady() && GetSelectedItemKind() == ProjectItemKind::Scene);
}

void CProjectFrame::OnUpdatePrintTree(CCmdUI* ui) {
    ui->Enable(GetProjTree()->GetRootObject().IsLive());
}

void CProjectFrame::OnUpdateSetApplicationPalette(CCmdUI* ui) {
    ui->Enable(IsReady() && m_openApplication);
}
