// The Application Manager's left pane: the applications of the connected database, each with its scenes.
#pragma once

#include <map>

#include "editor/foundation/jobs/RefreshQueue.h"
#include "editor/foundation/views/BaseTree.h"

class CProjectFrame;

class ProjTree : public BaseTree {
    DECLARE_DYNCREATE(ProjTree)

    void Connect(const SmartRef<ObjectDatabase>& database);
    // The object is the class whose instances are to be shown.
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    INT_PTR GetOwnerObject() override;
    void OnDbNotify(ODBBaseClassPtr object, DbEvent event, HTREEITEM item, void* data) override;

    // Lists the applications anew: the first page, or as many as it takes to select `selected` again.
    void FetchChildren(ThreadLevel level, ODBBaseClassPtr selected = nullptr, std::vector<CString> expandedNames = {});
    // Puts a fetch of the scenes in the place of the item's placeholder. False when it has none.
    bool ExpandApplication(HTREEITEM item, ThreadLevel level);
    std::vector<CString> CollectExpandedApplications() const;
    // Applies a node, or releases it when what it was fetched for has gone.
    NodeOutcome Refill(RefreshNode& node);
    // Applies what has been fetched, and what waits to be unless the caller holds or blocks the thread.
    void CatchUp();

    // Among the children of `parent`, or for none among the applications.
    HTREEITEM FindChild(HTREEITEM parent, const char* text) const;
    // The application of the selected scene; null for any other selection.
    SmartRef<DataInstance> GetItemApplication() const;
    // Makes an application's item let go of its object and stop following its scenes.
    void GiveUpApplication(HTREEITEM item);

    // Keeps the periodic refresh away while the result lives. These nest.
    [[nodiscard]] win::ScopedValue<bool> Suspend() { return {m_suspended, true}; }
    bool IsSuspended() const { return m_suspended; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    struct ApplicationItem {
        ODBBaseClassPtr scenes;   // the watched property
        unsigned sceneFetch = 0;  // the only fetch whose nodes are still wanted below the item
    };

    CProjectFrame& Frame() const;
    void FetchMore(HTREEITEM moreItem);
    void FetchScenes(HTREEITEM item, ThreadLevel level);
    void DeleteScenes(HTREEITEM item);
    void StopWatchingScenes(HTREEITEM item);
    void OnDisconnected(const ODBBaseClassPtr& object);
    void OnApplicationAdded(const ODBBaseClassPtr& application);

    bool IsWanted(const RefreshNode& node) const;
    void ApplyItemNode(const RefreshNode& node);
    void DeleteTextItems();
    void SelectChild(HTREEITEM parent, const char* text);

    void OnItemExpanding(NMHDR* header, LRESULT* result);
    void OnItemExpanded(NMHDR* header, LRESULT* result);
    void OnGetDispInfo(NMHDR* header, LRESULT* result);
    void OnDeleteItem(NMHDR* header, LRESULT* result);
    void OnSelChanged(NMHDR* header, LRESULT* result);
    void OnDblClk(NMHDR* header, LRESULT* result);
    void OnBeginDrag(NMHDR* /*header*/, LRESULT* result) { *result = TRUE; }
    void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    UINT FindRenameFault(HTREEITEM item, const char* name) const;
    void OnRButtonDown(UINT flags, CPoint point);
    void OnContextMenu(CWnd* window, CPoint screenPoint);
    void ShowContextMenu(CPoint screenPoint);
    BOOL OnHelpInfo(HELPINFO* info);

    std::map<HTREEITEM, ApplicationItem> m_applications;
    unsigned m_lastFetchNumber = 0;
    HTREEITEM m_moreItem = nullptr;  // at which the list was continued last
    unsigned m_continuationFetch = 0;
    bool m_suspended = false;
    bool m_expanding = false;
    bool m_endingLabelEdit = false;
    bool m_menuComesWithPress = false;
};

// True when there was nothing to do.
bool DrainProjTreeRefreshQueue();
