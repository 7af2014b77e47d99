// The right pane of a Class Browser: the objects, queries, methods and details of the selected class, a tab for each.
#pragma once

#include "editor/foundation/ViewModes.h"
#include "platform/classlib/controls/TabCtrl.h"
#include "platform/classlib/views/CtrlView.h"
#include "platform/database/DBThrd.h"
#include "platform/database/hliptrs.h"

class CClsTree;
class CDetailsV;
class CPropList;
class CQueryList;

// What RefreshForChange is to fetch again. They combine.
namespace ClassChange {
enum : unsigned {
    Methods = 1,
    Details = 2,    // the superclasses and the description
    NewMethod = 4,  // the methods; the changed object is then selected and its label edited
};
}  // namespace ClassChange

// A tab is known by its IDS_TAB_ id. A pane is filled when it is shown, and only if its class or mode has changed.
class TabView : public CCtrlView {
    DECLARE_DYNCREATE(TabView)

    TabView();
    ~TabView() override;

    // Once, by the frame. False when a pane cannot be made.
    bool CreatePanes(CCreateContext& context, bool showInherited);

    // Fills the pane of that tab, or of the selected one. Without a live class it is for the current class.
    void RefreshPane(UINT tabId, ODBBaseClassPtr cls);
    void RefreshCurrentPane(ODBBaseClassPtr cls = nullptr) { RefreshPane(GetCurrentTabId(), std::move(cls)); }
    void SelectTab(UINT tabId);
    // For the current class, whichever tab is selected. `changes` is a set of ClassChange.
    void RefreshForChange(const ODBBaseClassPtr& changed, unsigned changes);
    // Whether the Objects and Methods panes list what is inherited.
    void ShowInherited(bool shown);

    // Each makes the panes concerned fill again when they are next shown. The last two also forget the current class.
    void ForgetPaneClass(UINT tabId);
    void ForgetShownObject(const ODBBaseClassPtr& object);
    void ForgetShownObjects();

    UINT GetCurrentTabId() const;
    // The class that the Details pane was filled with last.
    const ODBBaseClassPtr& GetDetailsClass() const;

    // Null before CreatePanes and while the window is taken apart.
    CPropList* GetObjectsPane() const;
    CQueryList* GetQueriesPane() const;
    CClsTree* GetMethodsPane() const;
    CDetailsV* GetDetailsPane() const;

    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnHandleChanged() override;

    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kTabCount = 4;

    struct Filling {
        ODBBaseClassPtr cls;
        FetchMode mode{};

        bool operator==(const Filling&) const = default;
    };

    static int __stdcall OnDatabaseNotify(ODBBaseClass* object, DbEvent event, void* owner, void* item, void* data);
    void OnSelChange(NMHDR* header, LRESULT* result);
    void OnSize(UINT type, int width, int height);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);
    void OnDestroy();

    void InsertTabs();
    void LayOutPanes();
    void ShowCurrentPane();
    void SetPaneModes(bool showInherited);
    void FillDetails(const ODBBaseClassPtr& cls, ThreadLevel level);
    FetchMode GetModeOfTab(UINT tabId) const;
    void FillPane(UINT tabId, const ODBBaseClassPtr& cls);
    void RefetchMethods(const ODBBaseClassPtr& cls, const ODBBaseClassPtr& methodToEdit);

    CTabCtrl m_tabs;
    CFont m_tabFont;
    ODBBaseClassPtr m_currentClass;
    Filling m_fillings[kTabCount];  // what each pane was filled with last
    SmartRef<ObjectDatabase> m_database;
};
