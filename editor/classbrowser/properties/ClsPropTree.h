// The tree of a class's property definitions and, for scene items, of their widget properties.
//
// An inspector has two: the left one is filled, and the right one stays empty until an editor takes its place.
#pragma once

#include "editor/classbrowser/drop/ClsPropTreeDropTarget.h"
#include "editor/foundation/jobs/FetchRequest.h"
#include "editor/foundation/views/BasePropTree.h"
#include "platform/database/PropertyInfo.h"

class CPropMeta;
class VAROObjW;

class CClsPropTree : public BasePropTree {
    DECLARE_DYNCREATE(CClsPropTree)

    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    INT_PTR GetOwnerObject() override;
    CView* GetCompanionView() override;
    void OnDbNotify(ODBBaseClassPtr object, DbEvent event, HTREEITEM item, void* data) override;
    void SaveRestoreSelection(bool remember, ThreadLevel level) override;
    void OnItemSelected(HTREEITEM item, ItemData data) override;
    void FillTree(ODBBaseClassPtr object, FetchMode mode, HTREEITEM parent, HTREEITEM continuation,
                  ThreadLevel level) override;

    // Applies a tree node of ClsPropTreeQueue, and takes over what it holds.
    void ApplyPropTreeRefreshNode(RefreshNode& node);

    DECLARE_MESSAGE_MAP()

private:
    int OnCreate(CREATESTRUCT* cs);
    VAROObjW& Frame() const;
    // Null unless it is in the right pane.
    CPropMeta* GetDefinitionForm() const;

    // Filling
    void Empty();
    CString GetTopItemText() const;
    FetchRequestPtr NewRequest(const ODBBaseClassPtr& object, HTREEITEM parent);
    void OnItemExpanding(NMHDR* header, LRESULT* result);
    void OnItemExpanded(NMHDR* header, LRESULT* result);
    void OnDeleteItem(NMHDR* header, LRESULT* result);

    // Nodes
    void InsertIntoGroup(const RefreshNode& node);
    void InsertDisplayGroup(const RefreshNode& node);
    void RefreshItem(const RefreshNode& node);
    void SelectByText(const RefreshNode& node);

    // Notifications
    void RefreshPropertyItem(HTREEITEM item, const SmartRef<PropertyInfo>& property);
    void RefetchPropertyItem(HTREEITEM item, const ODBBaseClassPtr& property);
    void ShowBuildState(HTREEITEM item, bool built);
    void OnSceneOpened(HTREEITEM group);
    void OnSceneClosed(HTREEITEM group);
    void Post(NodeAction action);

    // The right pane
    bool CommitDefinition(const ODBBaseClassPtr& next = nullptr);
    void ShowEditorOf(HTREEITEM item);
    void ReturnToEditedItem();
    void ReloadEditor();

    // Commands
    SmartRef<PropertyInfo> GetSelectedProperty() const { return GetSelectedObject().As<PropertyInfo>(); }
    SmartRef<ClassData> GetCommandClass();
    bool CanDeleteProperty();
    bool AddNewPropertyToClass(const SmartRef<ClassData>& cls);
    bool DeleteSelectedProperty();
    void OnNewProperty();
    void OnEditProperty();
    void OnDuplicateProperty();
    void OnCut();
    void OnPaste();
    void OnDelete();
    void OnOpen();
    void OnCompile();
    void OnDoubleClick(NMHDR* header, LRESULT* result);
    void OnUpdateCommand(CCmdUI* ui);

    CClsPropTreeDropTarget m_dropTarget;
    HTREEITEM m_lastSelectedPropItem = nullptr;  // whose editor is showing
    HTREEITEM m_arrivingItem = nullptr;          // whose editor is to show once the old one has committed
    bool m_classDeleted = false;
};

// The same for a picture node, whose control is a picture view.
void ApplyPictureRefreshNode(RefreshNode& node);
// Releases what a node of ClsPropTreeQueue holds that will not be applied.
void ReleasePropTreeNode(RefreshNode& node);
