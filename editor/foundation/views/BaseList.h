// A list of the instances of a class or query, which fills itself page by page and follows the database's changes.
#pragma once

#include "editor/foundation/jobs/FetchRequest.h"
#include "platform/classlib/controls/ImageList.h"
#include "platform/classlib/views/ListView.h"

// The text of every row starts with this.
inline constexpr char kListIndent[] = "  ";

// Its nodes travel on ClassBrowserQueue. The last row of an unfinished list is "More...", and drawing that row fetches
// the next page.
class CBaseList : public CListView {
    DECLARE_DYNCREATE(CBaseList)

    ~CBaseList() override;

    // Fetches a page from `startIndex` on; kNoListIndex empties the list first. FetchMode::Again keeps the object.
    void Fill(ODBBaseClassPtr object, FetchMode mode, int startIndex = kNoListIndex,
              ThreadLevel level = ThreadLevel::Immediate);
    // From the start. Only a list in TreeMode::ObjectList does this.
    void Refill();

    // The drain holds the list's nodes back while it is not ready, that is, while it applies one.
    void ApplyRefreshNode(RefreshNode& node);
    bool IsReady() const { return m_ready; }

    // The hint's low word names the list mode that is to refill; a list of another mode empties itself.
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    BOOL OnScroll(UINT code, UINT position, BOOL doScroll = TRUE) override;
    BOOL OnScrollBy(CSize distance, BOOL doScroll = TRUE) override;

    const ODBBaseClassPtr& GetListedObject() const { return m_object; }
    // AllInstances or OwnInstances.
    FetchMode GetFetchMode() const { return m_fetchMode; }
    void SetFetchMode(FetchMode mode) { m_fetchMode = mode; }
    void SetListMode(TreeMode mode) { m_listMode = mode; }

    // Null for kNoListIndex and for a row without an object.
    ODBBaseClassPtr GetItemObject(int index) const;
    // kNoListIndex when it is not listed.
    int FindObject(const ODBBaseClassPtr& object) const;

    // False for a row without an object. Deleting a row ends its notification by itself.
    bool RegisterItemNotify(int index);
    bool UnregisterItemNotify(int index);

    // Once; later calls do nothing.
    void CreateImageList();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CREATESTRUCT* cs);
    void OnDestroy();
    void OnSize(UINT type, int width, int height);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnDeleteItem(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    static int __stdcall NotifyCallback(ODBBaseClass* object, DbEvent event, void* owner, void* item, void* data);
    void OnDbNotify(const ODBBaseClassPtr& object, DbEvent event, int index, void* data);
    bool SetRowNotify(bool on, const ODBBaseClassPtr& object);
    void SetObject(ODBBaseClassPtr object);
    void OnGetDispInfo(NMHDR* header, LRESULT* result);
    void OnDeleteAllItems(NMHDR* /*header*/, LRESULT* result) { *result = FALSE; }

    void Clear();
    bool EndsWithMoreRow() const;
    void AppendRow(const CString& text, int image, ODBBaseClassPtr object);
    void ReplaceRow(int index, const CString& text, int image, ODBBaseClassPtr object);

    ODBBaseClassPtr m_object;
    FetchMode m_fetchMode = FetchMode::AllInstances;
    TreeMode m_listMode = TreeMode::None;
    bool m_ready = true;
    bool m_paged = false;           // a later page has arrived, and no further one was asked for since
    bool m_nextPageWanted = false;  // the "More..." row has not been drawn yet
    CImageList m_images;
};

// The ReleaseNode routine for a list's nodes.
void ReleaseRefreshNodeObject(RefreshNode& node);
