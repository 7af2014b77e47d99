// The tree of an instance's properties and their values. In an inspector's left pane it also decides what the right
// pane shows; in the right pane it shows the value of a reference.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "editor/foundation/jobs/FetchRequest.h"
#include "editor/foundation/views/BasePropTree.h"

class CDibDropTarget;
class VAROObjW;

class CDiPropTree : public BasePropTree {
    DECLARE_DYNCREATE(CDiPropTree)

    CDiPropTree();
    ~CDiPropTree() override;

    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    INT_PTR GetOwnerObject() override;
    CView* GetCompanionView() override;
    void OnDbNotify(ODBBaseClassPtr object, DbEvent event, HTREEITEM item, void* data) override;
    void SaveRestoreSelection(bool remember, ThreadLevel level) override;
    void OnDropFiles(HDROP drop) override;
    // Opens the object's multimedia content in the program that is registered for it.
    void FetchObjectItems(ODBBaseClassPtr object) override;
    void DropFileOnItem(HDROP drop, HTREEITEM item) override;
    void OnItemSelected(HTREEITEM item, ItemData data) override;
    // With FetchMode::Again it goes on with the object that `parent` belongs to, after what is shown of that.
    void FillTree(ODBBaseClassPtr root, FetchMode mode, HTREEITEM parent, HTREEITEM continuation,
                  ThreadLevel level) override;

    // Applies a node of DiPropTreeQueue, and takes over what it holds.
    void FillFromNode(RefreshNode& node);

    DECLARE_MESSAGE_MAP()

private:
    bool IsMainTree() const { return GetTreeMode() == TreeMode::MainProperties; }
    bool IsMoreItem(HTREEITEM item) const;
    HTREEITEM FindGroup(HTREEITEM owner, const CString& title) const;

    // Filling
    FetchRequestPtr NewRequest(HTREEITEM parent, ODBBaseClassPtr object);
    FetchRequestPtr NewFillRequest(HTREEITEM parent, ODBBaseClassPtr object);
    void Empty();
    void EmptyItem(HTREEITEM item);
    void FillFromInstance(ThreadLevel level);
    void FillFromProperty(ThreadLevel level);
    void InsertValueItem(const SmartRef<PropertyInfo>& property);
    void ContinueFetch(HTREEITEM parent, HTREEITEM moreItem, ThreadLevel level);
    void ExpandInMainTree(HTREEITEM item);
    void OnItemExpanding(NMHDR* header, LRESULT* result);
    void OnItemExpanded(NMHDR* header, LRESULT* result);
    void OnClick(NMHDR* header, LRESULT* result);
    void OnDeleteItem(NMHDR* header, LRESULT* result);

    // Nodes
    bool IsOutdated(const RefreshNode& node) const;
    void InsertDisplayGroup(const RefreshNode& node);
    void ReplaceItem(RefreshNode& node);
    void RefreshItem(RefreshNode& node);
    void ResetChildren(HTREEITEM item, bool hasChildren);
    void ExpandByText(const RefreshNode& node);
    void SelectByText(const RefreshNode& node);
    HTREEITEM FindItemNear(HTREEITEM place, const CString& text) const;
    void LocateItemText(const CString& text);

    // The right pane
    void ReloadEditor(HTREEITEM item);
    void ShowSelectionContent(const RefreshNode& node);
    void ShowPropertyEditor(VAROObjW& frame, const SmartRef<PropertyInfo>& property);
    void ShowPicture(VAROObjW& frame, HGLOBAL picture);
    void ShowText(VAROObjW& frame, HGLOBAL text, const CString& type);

    // Notifications
    void OnDisconnected();
    void OnRenamed(HTREEITEM item, const char* name);
    void OnValueChanged(HTREEITEM item, const SmartRef<PropertyInfo>& property);
    void OnSceneOpened(HTREEITEM group);
    void OnSceneClosed(HTREEITEM group);
    void RefreshPropertyItem(HTREEITEM item, const SmartRef<PropertyInfo>& property);
    void RefetchCollectionItem(HTREEITEM item, const SmartRef<PropertyInfo>& property);
    void RefetchValueItem(HTREEITEM item, const SmartRef<PropertyInfo>& property);

    // Commands
    int OnCreate(CREATESTRUCT* cs);
    void OnOpen();
    void OnUpdateOpen(CCmdUI* ui);
    void OnUpdateClassCommand(CCmdUI* ui);
    void OnEditValue();
    void OnUpdateEditValue(CCmdUI* ui);
    void OnEditCut();
    void OnEditDelete();
    void OnEditPaste();
    bool RemoveCaretObject();

    // Files from the shell
    LRESULT OnDropFilesMessage(WPARAM drop, LPARAM);
    void DropFilesOnInstance(HDROP drop, HTREEITEM item, const SmartRef<DataInstance>& instance);
    void DropFilesOnProperty(HDROP drop, HTREEITEM item, const SmartRef<PropertyInfo>& property);

    std::unique_ptr<CDibDropTarget> m_dropTarget;
    int m_changeCounter = 0;  // of the last DbEvent::InstanceInvalidated

    // An item can be emptied, or deleted and its handle used again, while children for it are on their way. Each such
    // event takes the next number, and a request carries the one that is current.
    unsigned m_fetchNumber = 0;
    std::map<HTREEITEM, unsigned> m_emptiedAt;
    std::set<HTREEITEM> m_closedForRefetch;  // collections that are to open again when their members have come
};

// Releases what a node of DiPropTreeQueue holds that will not be applied.
void ReleaseDiItemRef(RefreshNode& node);
