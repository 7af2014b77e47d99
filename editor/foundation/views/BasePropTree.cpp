// The items of widget properties, and the context menus with their commands.
#include "editor/foundation/views/BasePropTree.h"

#include "editor/foundation/app/EditorState.h"
#include "editor/foundation/dialogs/ResourceStorageDialog.h"
#include "editor/foundation/frames/VaroFrame.h"
#include "platform/classlib/app/CmdUI.h"
#include "platform/database/Database.h"
#include "platform/playercore/ApplicationProperty.h"

namespace {

// A widget property's path, cut into the two labels that lead to its item. SplitPath fills it, and
// FindWidgetPropertyItem takes its parts.
struct PathParts {
    CString section;
    CString name;
};

// Cuts at the first dot, so "Layout.Width" gives "Layout" and "Width", and a further dot would
// stay in the name. A path without a dot gives nothing, and both callers then leave the tree as it
// is.
std::optional<PathParts> SplitPath(const CString& path) {
    const int dot = path.Find('.');
    if (dot < 0) return std::nullopt;
    return PathParts{path.Left(dot), path.Mid(dot + 1)};
}

}  // namespace

IMPLEMENT_DYNCREATE(BasePropTree, BaseTree)

BEGIN_MESSAGE_MAP(BasePropTree, BaseTree)
    ON_NOTIFY_REFLECT(NM_RCLICK, OnRClick)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
    ON_COMMAND(ID_LOCAL_CACHING, OnLocalCaching)
    ON_UPDATE_COMMAND_UI(ID_LOCAL_CACHING, OnUpdateLocalCaching)
END_MESSAGE_MAP()

std::optional<LabelParts> SplitPropertyLabel(const CString& label) {
    // The whole separator is skipped, so "Width - 10 - 20" gives "Width" and "10 - 20". A label
    // that ends with the separator gives an empty value, which is not the same as no result.
    const CString separator = LoadText(IDS_VALUE_SEPARATOR);
    const int at = label.Find(separator);
    if (at < 0) return std::nullopt;
    return LabelParts{label.Left(at), label.Mid(at + separator.GetLength())};
}

const SelectionList& BasePropTree::GetSceneSelection() const {
    // Static because the function returns a reference, which must stay valid when the view has no
    // frame.
    static const SelectionList kNothing;
    const CVAROFrame* frame = VaroFrameOf(*this);
    return frame ? frame->m_selection : kNothing;
}

// Goes down one level at a time: the group below the root, the section below the group, the
// property below the section. A level that is not found passes a null parent on, and childOf then
// starts the next search from a null item.
HTREEITEM BasePropTree::FindWidgetPropertyItem(const char* section, const char* name) const {
    const CTreeCtrl& tree = GetTreeCtrl();
    const auto childOf = [&](HTREEITEM parent, const auto& matches) {
        const HTREEITEM first = parent ? tree.GetChildItem(parent) : nullptr;
        return FindItem(tree, first, /*flat=*/true, [&](HTREEITEM item) { return matches(tree.GetItemText(item)); });
    };
    const CString heading = LoadText(IDS_WIDGET_PROPERTIES);
    // The label with an empty value serves as the prefix to look for. It takes in the separator,
    // so "Width" does not find "WidthMax - 5".
    const CString start = PropertyLabel(name, "");
    // The heading may stand anywhere in the group's label, whereas a section's label must match
    // exactly.
    const HTREEITEM group = childOf(tree.GetRootItem(), [&](const CString& label) { return label.Find(heading) >= 0; });
    const HTREEITEM sectionItem = childOf(group, [&](const CString& label) { return label == section; });
    return childOf(sectionItem, [&](const CString& label) { return label.Str().starts_with(start.Str()); });
}

// Puts the labels of the items above in front of `name`, up to but without the group: "Width"
// below "Layout" gives "Layout.Width". The caller supplies the last part because the item's own
// label also holds the value. CommitWidgetValue passes a whole new label there, which gives
// "Layout.Width - 12".
CString BasePropTree::GetWidgetPropertyPath(HTREEITEM item, const CString& name) const {
    const CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM group = FindItemWithData(FolderCode::WidgetGroup);
    CString path = name;
    for (HTREEITEM above = tree.GetParentItem(item); above && above != group; above = tree.GetParentItem(above)) {
        path = tree.GetItemText(above) + "." + path;
    }
    return path;
}

void BasePropTree::SetWidgetPropertyText(const CString& path, const CString& value) {
    if (const auto parts = SplitPath(path)) {
        GetTreeCtrl().SetItemText(FindWidgetPropertyItem(parts->section, parts->name),
                                  PropertyLabel(parts->name, value));
    }
}

void BasePropTree::UpdateWidgetProperty(const CString& path, const CString& value, int change, int image) {
    const auto parts = SplitPath(path);
    if (!parts) return;

    CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM item = FindWidgetPropertyItem(parts->section, parts->name);
    // After the deletion `item` serves only as a sign that there was one, and the next line
    // returns on it.
    if (item && change == WidgetPropertyChange::Removed) tree.DeleteItem(item);
    // An item that already exists is not added again, so a repeated Added makes no duplicate.
    if (item || change != WidgetPropertyChange::Added) return;
    if (const HTREEITEM section = FindItemWithText(parts->section)) {
        // This item data is what marks the item as a widget property. Label editing goes by it,
        // since such an item has no object to ask.
        tree.SetItemData(tree.InsertItem(PropertyLabel(parts->name, value), image, image, section),
                         FolderCode::WidgetProperty);
    }
}

void BasePropTree::OnRClick(NMHDR*, LRESULT* result) {
    *result = 0;
    // The notification carries no position, so the point comes from the message being handled, in
    // screen coordinates.
    ShowContextMenu(GetCurrentMessage()->pt);
}

void BasePropTree::ShowContextMenu(CPoint screenPoint) {
    CPoint point = screenPoint;
    ScreenToClient(&point);
    // This starts a right-click selection only over an icon or a label. Every way out from here on
    // has to end it, through showNothing or RunContextMenu.
    BeginRightClickSelect(point);
    // No command will end the right-click selection, and while it lasts the companion view ignores the selection.
    const auto showNothing = [this] { EndRightClickSelect(); };

    // The hit test also finds an item when the click is beside its label, so `item` may be set
    // although no right-click selection has begun.
    const HTREEITEM item = GetTreeCtrl().HitTest(point);
    const UINT menuId = ChooseContextMenu(item);
    if (menuId == 0) return showNothing();

    // A click beside the label has not selected the item, and the menu's commands act on the caret.
    SelectItemByCode(item);
    m_contextItemData = SafeGetItemData(item);
    // An item without data gets no menu, except in a class inspector while class definitions can
    // be edited. There even a click on empty space brings up the property menu.
    const bool showsWithoutData = IsClassInspector(GetOwnerMode()) && ClassDefinitionsEditable;
    CMenu menu;
    if ((m_contextItemData == 0 && !showsWithoutData) || !menu.LoadMenu(menuId)) return showNothing();

    // A menu resource loads as a bar, and its first submenu is the popup to show.
    CMenu& popup = *menu.GetSubMenu(0);
    if ((menuId == IDR_PROPERTY_POPUP || menuId == IDR_VALUE_POPUP) && HasNamedProject() &&
        !OfferWidgets(popup, item)) {
        m_contextItemData = 0;
        return showNothing();
    }
    const auto property = GetItemObject(item).As<PropertyInfo>();
    if (menuId == IDR_PROPERTY_POPUP && GetTreeMode() == TreeMode::MainProperties && property &&
        property->GetType() == DbType::Object) {
        // For a property that refers to an object, the command to edit gives way to one that opens
        // the object.
        popup.ModifyMenu(ID_EDIT_PROPERTY, MF_BYCOMMAND | MF_STRING, ID_OPEN_ITEM, LoadText(IDS_MENU_OPEN));
    }
    RunContextMenu(popup, screenPoint);
}

void BasePropTree::RunContextMenu(CMenu& popup, CPoint screenPoint) {
    // The menu and its command run messages that may destroy this view. The object has to outlast
    // them so that m_hWnd can be tested at the end.
    const CallScope keepAlive(*this);
    CWnd* frame = FromHandle(::GetAncestor(m_hWnd, GA_ROOT));
    // With TPM_RETURNCMD the choice comes back as a result and is not posted. The command is then
    // sent and has finished before the right-click selection ends; a posted one would arrive after
    // that.
    const UINT command = popup.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, screenPoint.x, screenPoint.y, frame);
    if (command != 0) frame->SendMessage(WM_COMMAND, command);
    // Not every command ends the right-click selection, and none ends it when the menu closes without one; while it
    // lasts, the companion view does not follow the selection.
    if (m_hWnd) EndRightClickSelect();
}

// 0 for none.
UINT BasePropTree::ChooseContextMenu(HTREEITEM item) {
    if (GetTreeMode() != TreeMode::MainProperties && GetTreeMode() != TreeMode::CompanionProperties) return 0;

    const WindowMode mode = GetOwnerMode();
    // In an empty tree the root is null as well, so a click on nothing must not count as a click
    // on the root.
    const bool isRoot = item && item == GetTreeCtrl().GetRootItem();
    if (IsClassInspector(mode)) return isRoot ? IDR_CLASS_POPUP : IDR_PROPERTY_POPUP;
    if (isRoot) {
        // The root of a scene class's tree has no menu while the background object is what is
        // shown.
        const bool showsBackground =
            mode == WindowMode::SceneClass && !GetSceneSelection().ForEach(IdDiffers, kBackgroundObjectId);
        return showsBackground ? 0 : IDR_OBJECT_POPUP;
    }
    if (!item) return IDR_VALUE_POPUP;

    const ODBBaseClassPtr object = GetItemObject(item);
    if (!object) return 0;
    const auto typed = object.As<PMPInfo>();
    // Only a reference to an object that is not multimedia gets the reference menu; other items
    // with an object get the value menu.
    return typed && typed->IsType(DbType::Object) && !typed->IsMultimedia() ? IDR_REFERENCE_POPUP : IDR_VALUE_POPUP;
}

// False when the item is one for which no menu is to be shown at all.
bool BasePropTree::OfferWidgets(CMenu& popup, HTREEITEM item) {
    // A click on empty space keeps its menu, just without widgets. The same holds below when the
    // root yields no class.
    if (!item) return true;
    const auto property = GetItemObject(item).As<PropertyInfo>();
    if (!property) return false;
    if (const SmartRef<ClassData> cls = GetRootClass()) m_widgetAssociation.Offer(popup, property, cls);
    return true;
}

SmartRef<ClassData> BasePropTree::GetRootClass() const {
    return ClassOfTreeRoot(GetItemObject(GetTreeCtrl().GetRootItem()));
}

void BasePropTree::OnLocalCaching() {
    const auto property = GetSelectedObject().As<PropertyInfo>();
    const SmartRef<ClassData> cls = GetRootClass();
    if (!property || !cls) return;

    const CDefaultProperty* stored =
        core::FindDefaultProperty(GetDefaultProperties(cls->GetFamilyName(), cls->GetName()), property->GetName());
    // A stored property whose storage is unset counts as none at all, and the dialog then starts
    // with kStorageEachTime and no pre-caching.
    const bool isSet = stored && stored->GetCacheType(kStorageSelector) != kStorageUnset;
    ResourceStorageDialog dialog(isSet ? stored->GetCacheType(kStorageSelector) : kStorageEachTime,
                                 isSet && stored->GetCacheType(kPreCacheSelector) != 0);
    dialog.DoModal();
    // Both choices travel in one number: the storage, plus kPreCacheSelector when pre-caching is
    // on.
    SetDefaultPropertyForCache(property, cls->GetName(),
                               dialog.GetStorage() + (dialog.GetPreCache() ? kPreCacheSelector : 0));
    // RunContextMenu ends the selection once more after the command. That does no harm, as the
    // second call finds the flag already cleared.
    EndRightClickSelect();
}

void BasePropTree::OnUpdateLocalCaching(CCmdUI* ui) {
    ui->Enable(HasNamedProject());
}
