// What the author does in the tree: expanding, opening, renaming and the context menu.
#include "editor/appmanager/AppManagerIds.h"
#include "editor/appmanager/NameRules.h"
#include "editor/appmanager/ProjectFrame.h"
#include "editor/appmanager/tree/ProjTree.h"
#include "editor/dbupdate/instances/InstanceRenaming.h"
#include "editor/foundation/app/EditorApp.h"
#include "editor/foundation/dialogs/Messages.h"
#include "editor/foundation/jobs/DbJobs.h"
#include "editor/foundation/jobs/DbThreadScopes.h"
#include "editor/foundation/shared/ObjectChecks.h"
#include "platform/classlib/windows/Menu.h"
#include "platform/database/Database.h"
#include "platform/playercore/QuillonDoc.h"

namespace {

// Set but empty counts as set.
bool MenuWaitsForRelease() {
    return ::GetEnvironmentVariable("NEW_CONTEXTMENU_BEHAVIOR", nullptr, 0) != 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(ProjTree, BaseTree)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpanding)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
    ON_NOTIFY_REFLECT(TVN_GETDISPINFO, OnGetDispInfo)
    ON_NOTIFY_REFLECT(TVN_DELETEITEM, OnDeleteItem)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClk)
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_BEGINRDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
    ON_WM_RBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

void ProjTree::OnItemExpanding(NMHDR* header, LRESULT* result) {
    *result = FALSE;
    const auto& change = *reinterpret_cast<NMTREEVIEW*>(header);
    if (change.action != TVE_EXPAND || !ExpandApplication(change.itemNew.hItem, ThreadLevel::Immediate)) return;
    const win::ScopedValue expanding(m_expanding, true);
    WaitForDbThread();
    DrainProjTreeRefreshQueue();
}

// A collapsed application forgets its scenes, so that the next expansion shows what the database has then.
void ProjTree::OnItemExpanded(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto& change = *reinterpret_cast<NMTREEVIEW*>(header);
    const HTREEITEM item = change.itemNew.hItem;
    if (change.action != TVE_COLLAPSE || !GetTreeCtrl().GetChildItem(item)) return;
    const HTREEITEM selected = GetSelectedItem();
    const bool selectionIsInside =
        selected ? GetTreeCtrl().GetParentItem(selected) == item : FindChild(item, GetCaretText()) != nullptr;
    if (selectionIsInside) SelectItemByCode(item);
    DeleteScenes(item);
    InsertPlaceholder(item);
    GetTreeCtrl().SetItemState(item, 0, TVIS_EXPANDEDONCE);
}

// Only "More..." leaves its image open, so this is asked when that item comes into view.
void ProjTree::OnGetDispInfo(NMHDR* header, LRESULT* result) {
    *result = 0;
    TVITEM& item = reinterpret_cast<NMTVDISPINFO*>(header)->item;
    if (!(item.mask & (TVIF_IMAGE | TVIF_SELECTEDIMAGE))) return;
    item.iImage = item.iSelectedImage = ItemImage::More;
    item.mask |= TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_DI_SETITEM;
    FetchMore(item.hItem);
}

void ProjTree::OnSelChanged(NMHDR* header, LRESULT* result) {
    BaseTree::OnSelChanged(header, result);
    const ODBBaseClassPtr selected = GetSelectedObject();
    if (ProjectItemKindOf(selected) == ProjectItemKind::Application && selected != Frame().GetOpenApplication()) {
        Frame().ResetSceneNameCounter();
    }
}

void ProjTree::OnDblClk(NMHDR*, LRESULT* result) {
    *result = 0;
    if (Frame().IsSceneRunning()) {
        AppMessageBox(IDS_SCENE_IS_RUNNING);
    } else {
        Frame().OnFileOpen();
    }
}

// What is open has files in the cache under its present name.
void ProjTree::OnBeginLabelEdit(NMHDR* header, LRESULT* result) {
    const ODBBaseClassPtr object = GetItemObject(reinterpret_cast<NMTVDISPINFO*>(header)->item.hItem);
    *result = ProjectItemKindOf(object) == ProjectItemKind::Other || object == Frame().GetOpenApplication() ||
              object == Frame().GetOpenScene();
}

void ProjTree::OnEndLabelEdit(NMHDR* header, LRESULT* result) {
    // The label is ours to set: it shows the change as pending until the database reports it.
    *result = FALSE;
    // A message box takes the focus from the edit, which the control reports as a second end.
    if (m_endingLabelEdit) return;
    const win::ScopedValue ending(m_endingLabelEdit, true);
    const TVITEM& edited = reinterpret_cast<NMTVDISPINFO*>(header)->item;
    if (!edited.pszText) return;
    const std::optional<CString> typed = TypedLabel(GetTreeCtrl().m_hWnd, edited.pszText);
    if (!typed) return;
    const CString& name = *typed;
    const ODBBaseClassPtr object = GetItemObject(edited.hItem);
    if (name.IsEmpty() || !object || name == object->GetName()) return;
    if (const UINT fault = FindRenameFault(edited.hItem, name)) {
        AppMessageBox(fault);
        return;
    }
    GetTreeCtrl().SetItemText(edited.hItem, PendingLabel(name));
    SetDataInstanceName(name, object, /*callerHoldsBlock=*/false, /*renameFiles=*/true);
}

UINT ProjTree::FindRenameFault(HTREEITEM item, const char* name) const {
    if (HasForbiddenCharacters(name)) return IDS_NAME_HAS_FORBIDDEN_CHARACTERS;
    const DBThreadHold hold;
    const CDbUtil& dbUtil = *GetQuildoc()->GetDbUtil();
    if (const auto application = GetItemObject(GetTreeCtrl().GetParentItem(item)).As<DataInstance>()) {
        return dbUtil.ChkForDupScnName(application, name) ? IDS_DUPLICATE_SCENE_NAME : 0;
    }
    return dbUtil.ChkForDupAppName(Frame().GetDatabase(), name) ? IDS_DUPLICATE_APPLICATION_NAME : 0;
}

void ProjTree::OnRButtonDown(UINT flags, CPoint point) {
    const bool showNow = !MenuWaitsForRelease();
    {
        // The control's own handling of the press ends in WM_CONTEXTMENU.
        const win::ScopedValue once(m_menuComesWithPress, showNow);
        BaseTree::OnRButtonDown(flags, point);
    }
    ClientToScreen(&point);
    if (showNow) ShowContextMenu(point);
}

void ProjTree::OnContextMenu(CWnd*, CPoint screenPoint) {
    if (m_menuComesWithPress) return;
    const bool fromKeyboard = screenPoint == CPoint(-1, -1);
    ShowContextMenu(fromKeyboard ? GetWindowRect().TopLeft() : screenPoint);
}

void ProjTree::ShowContextMenu(CPoint screenPoint) {
    CMenu menu;
    if (menu.LoadMenu(IDR_PROJECT_POPUP)) TrackContextMenu(*menu.GetSubMenu(0), screenPoint);
}

BOOL ProjTree::OnHelpInfo(HELPINFO* info) {
    EditorApp().ShowHelp(HELP_CONTEXTPOPUP, info->iCtrlId);
    return BaseTree::OnHelpInfo(info);
}
