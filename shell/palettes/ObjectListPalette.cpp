#include "shell/palettes/ObjectListPalette.h"

#include <algorithm>

#include "platform/engine/objects/KFGroup.h"
#include "platform/engine/objects/KFObject.h"
#include "platform/windowtools/KFTree.h"
#include "shell/app/DTApp.h"
#include "shell/app/HelpTopics.h"
#include "shell/objects/DTObject.h"
#include "shell/objects/Deletion.h"
#include "shell/objects/PageObjects.h"
#include "shell/palettes/PaletteIds.h"
#include "shell/palettes/PopupMenu.h"
#include "shell/stage/Selection.h"
#include "shell/window/MainWindow.h"

namespace shell {
namespace {

// The notification code of a command that comes from an accelerator.
constexpr int kAcceleratorCommand = 1;

}  // namespace

CObjectListPalette::CObjectListPalette()
    : CTreePalette({.dialogId = IDD_SCENE_ITEMS_PALETTE, .helpId = kHelpSceneItems, .keepSize = false}) {}

HWND CObjectListPalette::Show(HINSTANCE instance, HWND owner) {
    return OpenInFront(instance, owner);
}

void CObjectListPalette::OnOpen() {
    CTreePalette::OnOpen();
    const auto load = [this](int id) { return LoadBitmapA(m_hInstance, MAKEINTRESOURCEA(id)); };
    m_hSelectedBmp.Reset(load(IDB_ITEM_PLAIN));
    m_hLockedBmp.Reset(load(IDB_ITEM_LOCKED));
    m_hHiddenBmp.Reset(load(IDB_ITEM_HIDDEN));
    m_hHiddenLockedBmp.Reset(load(IDB_ITEM_HIDDEN_LOCKED));
    m_hHiddenSelectedBmp.Reset(load(IDB_ITEM_HIDDEN_SELECTED));
    Tree().SetDefaultBitmap(m_hSelectedBmp.Get());
    Tree().ShowLines(true);
    Fill();
}

void CObjectListPalette::OnClose() {
    Clear();
    CTreePalette::OnClose();
    for (auto* bitmap : {&m_hSelectedBmp, &m_hLockedBmp, &m_hHiddenBmp, &m_hHiddenLockedBmp, &m_hHiddenSelectedBmp}) {
        bitmap->Reset();
    }
}

void CObjectListPalette::Clear() {
    if (m_hWndTree) Tree().Reset();
}

void CObjectListPalette::Fill() {
    Clear();
    if (!m_hWndTree || !CurrentGroup()) return;
    if (App().m_settings.hierarchicalObjectList) {
        AddMembers(*CurrentGroup(), 0);
    } else {
        for (const KFObject* object : AuthoredObjects()) AddItem(RecordOf(object), 0);
    }
    OnSelectionChanged();
}

void CObjectListPalette::AddMembers(const KFGroup& group, int level) {
    for (KFObject* object : group.Members()) {
        if (IsInternal(*object)) continue;
        AddItem(RecordOf(object), level);
        if (const KFGroup* members = object->AssociatedGroup()) AddMembers(*members, level + 1);
    }
}

void CObjectListPalette::AddItem(CDTObject* record, int level) {
    if (!record) return;
    KFTree& tree = Tree();
    tree.SetItemBitmap(tree.AddItem(record->Object()->Name(), level, reinterpret_cast<LPARAM>(record)),
                       BitmapFor(*record));
}

void CObjectListPalette::OnObjectAdded(CDTObject* record) {
    if (m_hWndTree && !IsInternal(*record->Object())) AddItem(record, 0);
}

void CObjectListPalette::OnObjectRemoved(CDTObject* record) {
    const std::vector<int> items = ItemsOf(record);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        KFTree& tree = Tree();
        for (int member = tree.GetLastDescendant(*item); member > *item; --member) {
            tree.SetLevel(member, tree.GetLevel(member) - 1);
        }
        tree.DeleteItem(*item);
    }
}

void CObjectListPalette::OnSelectionChanged() {
    if (!m_hWndTree) return;
    KFTree& tree = Tree();
    const CDTObject* record = RecordOf(GetSingleSelection());
    if (RecordAt(tree.GetCurrent()) != record) tree.SetCurrent(tree.FindItemData(reinterpret_cast<LPARAM>(record)));
    tree.ScrollIntoView(tree.GetCurrent());
    RefreshBitmap(record);
}

void CObjectListPalette::OnObjectLocked(CDTObject* record, bool /*unlocked*/) {
    RefreshBitmap(record);
}

void CObjectListPalette::OnObjectHidden(CDTObject* record, bool /*hidden*/) {
    RefreshBitmap(record);
}

void CObjectListPalette::OnPropertyChanged(CDTObject* record, std::uint32_t propertyId, const void* /*value*/,
                                           int /*changeType*/) {
    if (propertyId != prop::kName) return;
    for (const int item : ItemsOf(record)) Tree().SetText(item, 0, record->Object()->Name());
}

CDTObject* CObjectListPalette::RecordAt(int index) const {
    return reinterpret_cast<CDTObject*>(Tree().GetItemData(index));
}

std::vector<int> CObjectListPalette::ItemsOf(const CDTObject* record) const {
    std::vector<int> items;
    if (!m_hWndTree) return items;
    const KFTree& tree = Tree();
    for (int i = 0; i < tree.GetCount(); ++i) {
        if (tree.GetItemData(i) == reinterpret_cast<LPARAM>(record)) items.push_back(i);
    }
    return items;
}

HBITMAP CObjectListPalette::BitmapFor(const CDTObject& record) const {
    if (record.IsHidden()) return record.IsLocked() ? m_hHiddenLockedBmp.Get() : m_hHiddenBmp.Get();
    return record.IsLocked() ? m_hLockedBmp.Get() : nullptr;
}

void CObjectListPalette::RefreshBitmap(const CDTObject* record) {
    for (const int item : ItemsOf(record)) Tree().SetItemBitmap(item, BitmapFor(*record));
}

void CObjectListPalette::OnCommand(int id, int code) {
    // The shortcuts of the object menu, which the list shows too, act on the selection as on the stage.
    if (code == kAcceleratorCommand && id != IDC_PALETTE_TREE) {
        SendMessageA(App().m_hMainWnd, WM_COMMAND, MAKEWPARAM(id, kAcceleratorCommand), 0);
        return;
    }
    const CDTObject* record = id == IDC_PALETTE_TREE && m_hWndTree ? RecordAt(Tree().GetCurrent()) : nullptr;
    if (!record) return;
    const auto notice = static_cast<TreeNotice>(code);
    // A plain click counts too: after a deletion the current item is not the selected object.
    const bool selects = notice == TreeNotice::CurrentChanged || notice == TreeNotice::CellClick ||
                         AsksToToggle(notice) || IsRightClick(notice);
    if (selects && GetSingleSelection() != record->Object()) shell::SelectObject(record->Object(), true);
    if (!m_hWndTree) return;
    if (AsksToToggle(notice)) ToggleCurrentItem();
    if (IsRightClick(notice)) ShowObjectMenu();
}

void CObjectListPalette::ShowObjectMenu() {
    CDTApp& app = App();
    const POINT pointer = PointerPosition();
    const win::ScopedValue showItem(app.m_showItemAllowed, true);
    ShowPopupMenu(m_hInstance, app.m_hStageWnd, app.m_hMainWnd, "OBJECTPOPUP", PointerPosition(app.m_hStageWnd));
    ReleaseRightButton(pointer);
}

bool CObjectListPalette::OnTreeKey(UINT key) {
    if (key != VK_DELETE) return false;
    const int current = Tree().GetCurrent();
    if (current == KFTree::kNone) return true;
    DeleteSelection();
    RedrawStage();
    if (m_hWndTree) {
        KFTree& tree = Tree();
        tree.SetCurrent(std::min(std::max(current - 1, 0), tree.GetCount() - 1));
        tree.ScrollIntoView(tree.GetCurrent());
    }
    return true;
}

}  // namespace shell
