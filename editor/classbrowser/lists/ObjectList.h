// The Objects tab: the instances of the selected class, and the commands on them.
#pragma once

#include "editor/classbrowser/lists/ListTransfer.h"
#include "editor/foundation/views/BaseList.h"

class CPropList : public CBaseList, public ListTransfer {
    DECLARE_DYNCREATE(CPropList)

    CPropList();

    // Files from the shell, on a row or with kNoListIndex on empty space. The caller finishes the drop.
    void DropFilesOnItem(HDROP drop, int index);

    DECLARE_MESSAGE_MAP()

private:
    int OnCreate(CREATESTRUCT* cs);
    void OnDoubleClick(NMHDR* header, LRESULT* result);
    void OnBeginDrag(NMHDR* header, LRESULT* result);
    void OnContextMenu(CWnd* window, CPoint screenPoint);
    void OnDropFiles(HDROP drop);

    void OnOpen();
    void OnNewObject();
    void OnDuplicateObject();
    void OnCut();
    void OnDelete();
    void OnSelectAll();
    void OnInvertSelection();
    void OnUpdateCommand(CCmdUI* ui);

    ODBBaseClassPtr GetSelectedObject() const { return GetItemObject(GetFirstSelected()); }
    std::vector<ODBBaseClassPtr> GetSelectedObjects() const;
    bool CanAddInstances() const;
    bool DeleteInstance(const ODBBaseClassPtr& instance);
    void ShowComponentName(const ODBBaseClassPtr& instance);
};
