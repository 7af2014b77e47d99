// The Queries tab: the active project's queries on the selected class, and the commands on them.
#pragma once

#include "editor/classbrowser/ClassBrowserIds.h"
#include "editor/classbrowser/lists/ListTransfer.h"
#include "platform/classlib/views/ListView.h"
#include "platform/database/hliptrs.h"

// An item's data is its query's id.
class CQueryList : public CListView, public ListTransfer {
    DECLARE_DYNCREATE(CQueryList)

    CQueryList();

    // Does nothing for a class that is not live.
    void FillQueries(ODBBaseClassPtr cls);
    void Refill() { FillQueries(m_listClass); }
    void NewQuery();

    BOOL OnScroll(UINT code, UINT position, BOOL doScroll = TRUE) override;
    BOOL OnScrollBy(CSize distance, BOOL doScroll = TRUE) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    DECLARE_MESSAGE_MAP()

private:
    int OnCreate(CREATESTRUCT* cs);
    void OnSize(UINT type, int width, int height);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnContextMenu(CWnd* window, CPoint screenPoint);
    void OnDoubleClick(NMHDR* header, LRESULT* result);
    void OnBeginDrag(NMHDR* header, LRESULT* result);
    LRESULT OnRefillMessage(WPARAM wParam, LPARAM lParam);

    void OnOpen();
    void OnDuplicate();
    void OnImport();
    void OnExport();
    void OnCut();
    void OnViewMode(UINT command);
    void OnUpdateCommand(CCmdUI* ui);

    // Asks first; false when the author declines.
    bool DeleteSelection();
    // 0 when nothing is selected.
    unsigned GetSelectedQuery() const;
    SmartRef<ObjectDatabase> GetDatabase() const;

    ODBBaseClassPtr m_listClass;
    UINT m_viewMode = ID_QUERY_LARGE_ICONS;
    CImageList m_images;
};
