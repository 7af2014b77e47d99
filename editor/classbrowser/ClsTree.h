// The tree of a Class Browser's classes, superclasses or methods; its TreeMode says which.
#pragma once

#include <unordered_set>

#include "editor/classbrowser/classtree/ClassTreeJobs.h"
#include "editor/classbrowser/drop/ClsTreeDropTarget.h"
#include "editor/foundation/views/BaseTree.h"

class TabView;

class CClsTree : public BaseTree {
    DECLARE_DYNCREATE(CClsTree)

    // Empties the tree and fills it again from its root, in its fetch mode.
    void Refill(bool keepSelection);
    // Replaces the item's "!" by its real children before it returns.
    void ExpandSync(HTREEITEM item);
    void ApplyRefreshNode(RefreshNode& node);
    bool IsSelectedClassBuilt() const;

    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    void FillTree(ODBBaseClassPtr root, FetchMode mode, HTREEITEM parent, HTREEITEM continuation,
                  ThreadLevel level) override;
    // The tabs for the class pane's tree, and that tree for the other two.
    CView* GetCompanionView() override;
    bool RefreshCompanionTab(UINT tabId) override;
    void OnItemSelected(HTREEITEM item, ItemData data) override;
    void OnDbNotify(ODBBaseClassPtr object, DbEvent event, HTREEITEM item, void* data) override;
    // The caller finishes the drop.
    void DropFileOnItem(HDROP drop, HTREEITEM item) override;

    DECLARE_MESSAGE_MAP()

private:
    bool IsClassPane() const { return GetTreeMode() == TreeMode::Classes; }
    bool IsMethodsPane() const { return GetTreeMode() == TreeMode::Methods; }
    // Null in the other trees, which leave the tabs alone.
    TabView* GetDependentTabs();
    ODBBaseClassPtr GetClassPaneSelection() const;
    SmartRef<FamilyData> GetFamily() const;
    bool HasItem(HTREEITEM item) const { return m_fetchedItems.contains(item); }
    bool IsInheritedMethod(HTREEITEM item) const;

    int OnCreate(CREATESTRUCT* cs);
    void OnDeleteItem(NMHDR* header, LRESULT* result);
    LRESULT OnMethodSaved(WPARAM, LPARAM);

    // ClsTreeNodes.cpp
    HTREEITEM InsertFetchedItem(RefreshNode& node, HTREEITEM parent);
    void ReplaceFetchedItem(RefreshNode& node, HTREEITEM item);
    void ApplyWatchingNode(RefreshNode& node);
    void SelectFetchedItem(const RefreshNode& node);
    void BeginRenaming(HTREEITEM item);

    // ClsTreeExpansion.cpp
    void OnItemExpanding(NMHDR* header, LRESULT* result);
    void OnItemExpanded(NMHDR* header, LRESULT* result);
    void OnExpandAll() { ExpandBelow(TVI_ROOT); }
    void OnCollapseAll() { CollapseBelow(TVI_ROOT); }
    void ExpandBelow(HTREEITEM parent);
    void CollapseBelow(HTREEITEM parent);
    void PruneCollapsedItem(HTREEITEM item);
    void RecordChildren(HTREEITEM parent, int depth, ExpandedPathBuffer& record);
    std::unique_ptr<ExpandedPathBuffer> TakePathBuffer(HTREEITEM placeholder);

    // ClsTreeNotifications.cpp
    void OnClassPaneEvent(TabView& tabs, const ODBBaseClassPtr& object, DbEvent event, HTREEITEM item, void* data);
    void ShowBuildState(TabView& tabs, const ODBBaseClassPtr& cls);
    void OnItemEvent(const ODBBaseClassPtr& object, DbEvent event, HTREEITEM item, void* data);
    void OnClassAdded(const ODBBaseClassPtr& cls, HTREEITEM notifiedItem);
    void OnDisconnected();
    void RefillObjectList(const ODBBaseClassPtr& cls);

    // ClsTreeCommands.cpp
    void OnDoubleClick(NMHDR* header, LRESULT* result);
    void OnRightClick(NMHDR* header, LRESULT* result);
    void RunContextMenu(CPoint screenPoint, HTREEITEM clicked);
    void OnDropFiles(HDROP drop) override;
    void OnUpdateCommand(CCmdUI* ui);
    bool IsCommandEnabled(UINT command);
    void OnOpen();
    void OnNewClass();
    void OnDuplicateClass();
    void OnTearOff();
    void OnChangeBuildState(UINT command);
    void OnCompile();
    void OnNewMethod();
    void OnDuplicateMethod();
    void OnExecuteMethod();
    void OnCut();
    void OnPaste() { m_dropTarget.Paste(*this, GetSelectedItem()); }
    void OnDelete();
    bool DeleteCaretObject();

    // ClsTreeRenaming.cpp
    bool CanRename(HTREEITEM item) const;
    void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);

    CClsTreeDropTarget m_dropTarget;
    // The control does not check the handles that it is given, and a node may be older than its item's deletion.
    std::unordered_set<HTREEITEM> m_fetchedItems;
    HTREEITEM m_lastSelectedItem = nullptr;
    bool m_tabsShowSelection = false;  // stays set when the selected item is deleted
    bool m_renaming = false;
};

// Applies a node of DispatchKind::Tree to its tree.
void ApplyClassTreeRefreshNode(RefreshNode& node);
