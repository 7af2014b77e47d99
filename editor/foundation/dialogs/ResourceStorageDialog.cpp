#include "editor/foundation/dialogs/ResourceStorageDialog.h"

#include "editor/foundation/FoundationIds.h"
#include "editor/foundation/app/EditorApp.h"
#include "platform/classlib/core/ModuleState.h"
#include "platform/classlib/dialogs/DataExchange.h"
#include "platform/playercore/DesignTimeApi.h"
#include "platform/playercore/QuillonDoc.h"
#include "platform/playercore/Scene.h"
#include "platform/playercore/VaroObject.h"

namespace {

// The system's own timer message.
constexpr UINT kSystemTimerMessage = 0x118;

}  // namespace

BEGIN_MESSAGE_MAP(ResourceStorageDialog, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_STORAGE_ONCE, IDC_STORAGE_EACH_USE, OnStorageClicked)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

ResourceStorageDialog::ResourceStorageDialog(int storage, bool preCache)
    : CDialog(IDD_RESOURCE_STORAGE), m_storageChoice(storage - 1), m_preCache(preCache) {}

BOOL ResourceStorageDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    AllowPreCache(IsDlgButtonChecked(IDC_STORAGE_ONCE));
    GetDlgItem(IDC_STORAGE_PRE_CACHE)->PostMessage(kSystemTimerMessage);
    return TRUE;
}

void ResourceStorageDialog::DoDataExchange(CDataExchange* exchange) {
    DDX_Radio(exchange, IDC_STORAGE_ONCE, m_storageChoice);
    DDX_Check(exchange, IDC_STORAGE_PRE_CACHE, m_preCache);
}

void ResourceStorageDialog::OnStorageClicked(UINT id) {
    AllowPreCache(id == IDC_STORAGE_ONCE);
}

BOOL ResourceStorageDialog::OnHelpInfo(HELPINFO* info) {
    EditorApp().ShowHelp(HELP_CONTEXTPOPUP, info->iCtrlId);
    return CDialog::OnHelpInfo(info);
}

void ResourceStorageDialog::AllowPreCache(bool allowed) {
    if (!allowed) CheckDlgButton(IDC_STORAGE_PRE_CACHE, BST_UNCHECKED);
    GetDlgItem(IDC_STORAGE_PRE_CACHE)->EnableWindow(allowed);
}

// The caller stores the results. Without such an object nothing is shown and they stay as they are.
void ShowLocalDlg(DWORD sceneObjectId, int* storage, int* preCache) {
    ModuleStateGuard moduleState;
    const CQuillonDoc* document = GetQuildoc();
    const CScene* scene = document ? document->GetActiveScene() : nullptr;
    const CVAROObj* object = scene ? scene->GetVaroObject(sceneObjectId) : nullptr;
    if (!object) return;

    ResourceStorageDialog dialog(object->GetStorage(kStorageSelector), object->GetStorage(kPreCacheSelector) != 0);
    dialog.DoModal();
    *storage = dialog.GetStorage();
    *preCache = dialog.GetPreCache();
}
