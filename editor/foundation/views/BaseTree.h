// The base of every tree of database objects.
//
// It owns the items' references and notifications, the selection rules, the start of a drag, Copy, and the states of
// the editing commands. A derived tree submits the fetch jobs and applies their nodes with the helpers below.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor/foundation/ViewModes.h"
#include "editor/foundation/jobs/RefreshNode.h"
#include "editor/foundation/printing/PrintMode.h"
#include "editor/foundation/views/TreeItems.h"
#include "editor/foundation/views/WidgetCommands.h"
#include "platform/classlib/controls/ImageList.h"
#include "platform/classlib/views/TreeView.h"
#include "platform/database/DBThrd.h"

class CTreeDragHelper;
class PrintJob;

class BaseTree : public CTreeView {
    DECLARE_DYNCREATE(BaseTree)

    BaseTree();
    ~BaseTree() override;

    // A property tree gives its frame's WindowMode, the application tree its open scene, a class tree 0.
    virtual INT_PTR GetOwnerObject() { return 0; }
    // The view that is paired with this one in its frame.
    virtual CView* GetCompanionView() { return nullptr; }
    // `item` is the one that was registered; TVI_ROOT for the root object.
    virtual void OnDbNotify(ODBBaseClassPtr /*object*/, DbEvent /*event*/, HTREEITEM /*item*/, void* /*data*/) {}
    // Gives the tree its item and state images, once.
    virtual void CreateImageLists();
    // Rebuilds the tree; with `remember` it first notes the caret text, to select that item again.
    virtual void SaveRestoreSelection(bool /*remember*/, ThreadLevel /*level*/) {}
    // For files dropped on the companion, which finishes the drop itself. WM_DROPFILES does not come here.
    virtual void OnDropFiles(HDROP /*drop*/) {}
    virtual void FetchObjectItems(ODBBaseClassPtr /*object*/) {}
    virtual void DropFileOnItem(HDROP /*drop*/, HTREEITEM /*item*/) {}
    // The selection has settled on this item, which may be null.
    virtual void OnItemSelected(HTREEITEM /*item*/, ItemData /*data*/) {}
    virtual void FillTree(ODBBaseClassPtr /*root*/, FetchMode /*mode*/, HTREEITEM /*parent*/,
                          HTREEITEM /*continuation*/, ThreadLevel /*level*/) {}
    // Takes an IDS_TAB_ id. True when that tab was showing and has been reloaded.
    virtual bool RefreshCompanionTab(UINT /*tabId*/) { return false; }

    void OnUpdate(CView* /*sender*/, LPARAM /*hint*/, CObject* /*object*/) override {}
    BOOL OnScroll(UINT code, UINT position, BOOL doScroll = TRUE) override;
    BOOL OnScrollBy(CSize distance, BOOL doScroll = TRUE) override;

    // GetOwnerObject as a mode. An open scene equals none of the named ones.
    WindowMode GetOwnerMode() { return static_cast<WindowMode>(GetOwnerObject()); }
    BaseTree* GetCompanionTree() { return dynamic_cast<BaseTree*>(GetCompanionView()); }

    TreeMode GetTreeMode() const { return m_treeMode; }
    void SetTreeMode(TreeMode mode) { m_treeMode = mode; }
    FetchMode GetFetchMode() const { return m_fetchMode; }
    void SetFetchMode(FetchMode mode) { m_fetchMode = mode; }

    // What the tree shows. Only WatchRootObject registers for its notifications; both end those of the old root.
    const ODBBaseClassPtr& GetRootObject() const { return m_rootObject; }
    void SetRootObject(ODBBaseClassPtr object);
    void WatchRootObject(ODBBaseClassPtr object);
    void DetachRootObject() { SetRootObject(nullptr); }

    // 0 for no item and for TVI_ROOT.
    ItemData SafeGetItemData(HTREEITEM item) const;
    // Null unless it is an object item.
    ODBBaseClassPtr GetItemObject(HTREEITEM item) const;
    // The item included; 0 for TVI_ROOT.
    int CountSiblings(HTREEITEM item) const;
    // Anywhere in the tree.
    HTREEITEM FindItemWithText(const char* text) const;
    HTREEITEM FindItemWithData(ItemData data) const;
    // The item at the pointer position of the message being handled.
    HTREEITEM GetItemUnderPointer() const;

    HTREEITEM GetSelectedItem() const { return GetTreeCtrl().GetSelectedItem(); }
    ItemData GetSelectedItemData() const { return SafeGetItemData(GetSelectedItem()); }
    ODBBaseClassPtr GetSelectedObject() const { return GetItemObject(GetSelectedItem()); }
    // The tree refuses any other selection that the author did not make.
    bool SelectItemByCode(HTREEITEM item);
    // The caret item's text after the last change of selection; fetches carry it to select that item again.
    const CString& GetCaretText() const { return m_caretText; }
    void SetCaretText(const CString& text) { m_caretText = text; }

    // Selects the item whose image or label is at the point, and holds OnItemSelected back until EndRightClickSelect
    // or the next button press, which report the caret item of that moment. Returns whether such a selection is now
    // under way.
    bool BeginRightClickSelect(CPoint clientPoint);
    void EndRightClickSelect();

    // Inserts the node's item, with a "!" child when it has children. The item takes the node's reference over and
    // watches the object; if it cannot be inserted, the result is null and the reference is released.
    HTREEITEM InsertNodeItem(const RefreshNode& node, HTREEITEM parent);
    // The same in place: text, image and data. The old object is given up, and the children stay.
    bool ReplaceNodeItem(const RefreshNode& node, HTREEITEM item);
    // For the actions whose `state` is a state image. A state of 0 leaves the item as it is.
    void ShowNodeState(const RefreshNode& node, HTREEITEM item);
    // Ends the item's notification, releases its object and clears its data.
    void GiveUpItemObject(HTREEITEM item);
    void InsertPlaceholder(HTREEITEM parent, ItemData data = 0);
    // The "!" child, or null when the item's children have been fetched.
    HTREEITEM GetPlaceholder(HTREEITEM item) const;
    // Expands the item as the author would, so that TVN_ITEMEXPANDING fetches its children first.
    void ExpandItem(HTREEITEM item);
    // Deletes all items and repaints at once.
    void ClearTree();

    // Puts the caret item on the clipboard.
    void CopyCaretItem(bool noBusyIndicator);
    // `remove` asks and deletes. What it has deleted leaves only its text and picture; otherwise the cut is a copy.
    void CutCaretItem(const std::function<bool()>& remove);
    CTreeDragHelper& GetDragHelper();

    // Each runs the print dialog and then the job.
    void PrintWindow() { RunPrintCommand(PrintMode::WindowTree); }
    void PrintTree() { RunPrintCommand(PrintMode::ApplicationTree); }
    // Of the class that the root item shows.
    void PrintClassDefinition() { RunPrintCommand(PrintMode::ClassDefinition); }
    // The list or tree that is showing in the companion view, whose tabs carry their IDS_TAB_ ids as item data.
    void PrintTabPane();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

    // A derived tree that handles one of these too calls the base's handler.
    void OnSelChanging(NMHDR* header, LRESULT* result);
    void OnSelChanged(NMHDR* header, LRESULT* result);
    void OnBeginDrag(NMHDR* header, LRESULT* result);
    void OnDeleteItem(NMHDR* header, LRESULT* result);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    LRESULT OnSysKeyDown(WPARAM key, LPARAM flags);
    void OnDestroy();
    void OnEditCopy() { CopyCaretItem(/*noBusyIndicator=*/false); }
    void OnUpdateEditCommand(CCmdUI* ui);

    bool CanDeleteCaretItem();
    // Shows a context menu. Its commands go to the frame, and from there to the active view.
    void TrackContextMenu(CMenu& popup, CPoint screenPoint);

    ItemData m_contextItemData = 0;  // of the item on which the context menu was opened
    bool m_programmaticSelection = false;
    bool m_rightClickSelecting = false;
    HTREEITEM m_rightClickItem = nullptr;  // whose OnItemSelected is held back
    WidgetAssociation m_widgetAssociation;
    std::optional<SceneDrop> m_sceneDrop;

    DECLARE_MESSAGE_MAP()

private:
    void RefuseLabelEdit(NMHDR* /*header*/, LRESULT* result) { *result = TRUE; }
    void StartRightClickSelection(HTREEITEM item);
    void ReleaseItemObject(HTREEITEM item, ItemData data);
    void PutCaretItemOnClipboard(const std::function<bool()>& remove, bool noBusyIndicator);
    bool CanPaste();
    void OnUpdateWidgetCommand(CCmdUI* ui) { ui->Enable(); }
    void OnAssociateWidget(UINT command);
    void OnSceneDropChoice(UINT command);
    void RunPrintCommand(PrintMode mode);

    ODBBaseClassPtr m_rootObject;
    FetchMode m_fetchMode = FetchMode::ClassHierarchy;
    TreeMode m_treeMode = TreeMode::None;
    CString m_caretText;
    std::unique_ptr<CTreeDragHelper> m_dragHelper;
    std::optional<CDefaultProperty> m_defaultProperty;  // of the widget that was chosen for a drop last
    CImageList m_itemImages;
    CImageList m_stateImages;
    PrintMode m_printMode = PrintMode::WindowTree;
    std::shared_ptr<PrintJob> m_printJob;
};

// Passes a database notification to the OnDbNotify of the tree that is its owner.
int __stdcall TreeNotifyCallback(ODBBaseClass* object, DbEvent event, void* owner, void* item, void* data);

// Starts or ends the notifications of any object for an item of the tree. False for an object that is not live.
bool SetTreeNotify(bool on, const ODBBaseClassPtr& object, BaseTree& tree, HTREEITEM item);
// The same for the item's own object.
bool RegisterItemNotify(BaseTree& tree, HTREEITEM item);
bool UnregisterItemNotify(BaseTree& tree, HTREEITEM item);
