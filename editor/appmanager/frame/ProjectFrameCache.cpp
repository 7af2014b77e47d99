// The commands that prepare how a scene looks and loads: palettes, default attributes and the static cache.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/NameRules.h"
#include "editor/appmanager/SceneSuspension.h"
#include "editor/appmanager/dialogs/DefaultAttrDlg.h"
#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/Texts.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "platform/classlib/app/MessageBox.h"
#include "platform/classlib/app/WaitCursor.h"
#include "platform/classlib/dialogs/FileDialog.h"
#include "platform/database/Database.h"
#include "platform/playercore/PreCache.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/Scene.h"
#include "platform/win/Files.h"

namespace {

// For the scene, or without one for the whole application.
bool PreCache(const SmartRef<ObjectDatabase>& database, DataInstance& application,
              const SmartRef<DataInstance>& scene) {
    if (!IsUsableAsFileName(application.GetName()) || (scene && !IsUsableAsFileName(scene->GetName()))) return false;
    const DBThreadHold hold;
    try {
        return (scene ? DoPreCacheScene(database, application.GetOID(), scene->GetOID())
                      : DoPreCacheApp(database, application.GetOID())) == kPreCacheDone;
    } catch (const ErrorInfo&) {
        return false;
    }
}

}  // namespace

void CProjectFrame::OnDefaultAttributes() {
    CDefaultAttrDlg().DoModal();
}

void CProjectFrame::OnSetApplicationPalette() {
    ImportPalette(LoadText(IDS_APPLICATION_PALETTE_NAME));
}

void CProjectFrame::OnSetScenePalette() {
    if (const CScene* scene = GetQuildoc()->GetActiveScene()) ImportPalette(scene->GetSceneName().c_str());
}

// A palette reaches the database by lying in the cache under the right name when the project is saved.
void CProjectFrame::ImportPalette(const char* cachedName) {
    const CString extension = LoadText(IDS_PALETTE_EXTENSION);
    const CString title = LoadText(IDS_SELECT_PALETTE_FILE);
    const std::string target = CacheFileOf(cachedName, extension);
    CFileDialog dialog(/*open=*/TRUE, extension, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_EXPLORER,
                       LoadText(IDS_PALETTE_FILTER), this);
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK) return;
    if (target.empty() || !win::CopyWholeFile(dialog.GetPathName().Str(), target)) {
        MessageBox(LoadText(IDS_PALETTE_COPY_FAILED));
        return;
    }
    OnFileSave();
    if (CScene* scene = GetQuildoc()->GetActiveScene()) scene->FlushContent();
}

void CProjectFrame::OnGenerateStaticCache() {
    const CWaitCursor waiting;
    SceneSuspension suspension(*this);
    if (!suspension) return;
    SmartRef<DataInstance> scene, application;
    GetSelectedAppAndScene(scene, &application, /*chooseOpeningScene=*/false);
    if (!application) {
        AfxMessageBox(IDS_NOT_AN_APPLICATION_OR_SCENE);
        return;
    }
    const bool generated = PreCache(m_database, *application, scene);
    suspension.Resume();
    if (!generated) return;
    const UINT done = scene ? IDS_SCENE_CACHE_GENERATED : IDS_APPLICATION_CACHE_GENERATED;
    MessageBox(LoadText(done), LoadText(IDS_VARO_CAPTION), MB_ICONINFORMATION);
}
